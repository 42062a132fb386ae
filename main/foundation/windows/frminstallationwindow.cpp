#include "foundation/windows/frminstallationwindow.h"

#include "foundation/texts.h"

#include <QDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace dalvora::foundation {

namespace {

QLabel* libelle(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

void FrmInstallationWindow::showModal(FrmInstallation& form)
{
    const Texts& t = m_texts;
    QDialog dialog;
    dialog.setWindowTitle(t.ReadString(textids::kStationSetUp));

    auto* abonne = new QLineEdit(form.fields.NumAbonneTxt);
    abonne->setMaxLength(FrmInstallation::kMaxAbonne);
    auto* poste = new QLineEdit(form.fields.NumPoste);
    poste->setMaxLength(FrmInstallation::kMaxPoste);
    auto* prenom = new QLineEdit(form.fields.PrenomTxt);
    auto* nom = new QLineEdit(form.fields.NomTxt);
    auto* serveur = new QLineEdit(form.fields.IPServeur);
    abonne->setObjectName(QStringLiteral("NumAbonneTxt"));
    poste->setObjectName(QStringLiteral("NumPoste"));
    prenom->setObjectName(QStringLiteral("PrenomTxt"));
    nom->setObjectName(QStringLiteral("NomTxt"));
    serveur->setObjectName(QStringLiteral("IPServeur"));
    if (!form.fields.IPServeur.trimmed().isEmpty()) {
        QPalette palette = serveur->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        serveur->setPalette(palette);
    }

    auto* champs = new QFormLayout;
    champs->addRow(libelle(t.ReadString(textids::kMailboxNumber)), abonne);
    champs->addRow(libelle(t.ReadString(textids::kExtensionNumber)), poste);
    champs->addRow(libelle(t.ReadString(textids::kFirstName)), prenom);
    champs->addRow(libelle(t.ReadString(textids::kName)), nom);
    champs->addRow(libelle(t.ReadString(textids::kCTIServer)), serveur);

    auto* ligne = new QFrame;
    ligne->setFrameShape(QFrame::HLine);
    auto* annuler = new QPushButton(t.ReadString(textids::kCancel));
    auto* ok = new QPushButton(t.ReadString(textids::kOK));
    // Enter validates only from the extension and server boxes.
    ok->setAutoDefault(false);
    annuler->setAutoDefault(false);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch();
    boutons->addWidget(annuler);
    boutons->addWidget(ok);

    auto* page = new QVBoxLayout(&dialog);
    page->addLayout(champs);
    page->addWidget(ligne);
    page->addLayout(boutons);
    QWidget::setTabOrder(abonne, poste);
    QWidget::setTabOrder(poste, prenom);
    QWidget::setTabOrder(prenom, nom);
    QWidget::setTabOrder(nom, serveur);
    QWidget::setTabOrder(serveur, annuler);
    QWidget::setTabOrder(annuler, ok);

    QObject::connect(&form, &FrmInstallation::fieldsChanged, &dialog, [&] { poste->setText(form.fields.NumPoste); });
    QObject::connect(&form, &FrmInstallation::focusRequested, &dialog, [&](InstallationField field) {
        switch (field) {
        case InstallationField::NumAbonneTxt: abonne->setFocus(); break;
        case InstallationField::NumPoste: poste->setFocus(); break;
        case InstallationField::NomTxt: nom->setFocus(); break;
        case InstallationField::PrenomTxt: prenom->setFocus(); break;
        case InstallationField::IPServeur: serveur->setFocus(); break;
        }
    });
    auto valider = [&] {
        form.fields = {abonne->text(), poste->text(), nom->text(), prenom->text(), serveur->text()};
        if (form.CdeOk_Click())
            dialog.accept();
    };
    QObject::connect(ok, &QPushButton::clicked, &dialog, valider);
    QObject::connect(poste, &QLineEdit::returnPressed, &dialog, valider);
    QObject::connect(serveur, &QLineEdit::returnPressed, &dialog, valider);
    QObject::connect(annuler, &QPushButton::clicked, &dialog, &QDialog::reject);

    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    m_shown = &dialog;
    dialog.exec();
    m_shown = nullptr;
}

} // namespace dalvora::foundation
