/*
 * Shows the station set-up form modally and returns once it is closed. The form's fields are
 * copied into the boxes on opening and back on each validation, and CdeOk_Click then decides
 * whether the dialog may close. Meanwhile the logic can move the focus or redraw the extension
 * through its signals. The dialog lives for one call.
 */
#include "foundation/windows/frminstallationwindow.h"
#include "foundation/waits.h"

#include "foundation/texts.h"
#include "platform/clock.h"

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

QLabel* label(const QString& text)
{
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

// Cancel copies nothing back, but a validation refused earlier has already written its texts into
// the fields.
void FrmInstallationWindow::showModal(FrmInstallation& form)
{
    const Texts& t = m_texts;
    QDialog dialog;
    dialog.setWindowTitle(t.ReadString(textids::kStationSetUp));

    auto* subscriberAt = new QLineEdit(form.fields.NumAbonneTxt);
    // The limit comes after the text, and QLineEdit cuts a text that is longer than a new limit,
    // so an overlong stored value is shown shortened.
    subscriberAt->setMaxLength(FrmInstallation::kMaxSubscriber);
    auto* station = new QLineEdit(form.fields.NumPoste);
    station->setMaxLength(FrmInstallation::kMaxStation);
    auto* firstName = new QLineEdit(form.fields.PrenomTxt);
    auto* nameText = new QLineEdit(form.fields.NomTxt);
    auto* server = new QLineEdit(form.fields.IPServeur);
    subscriberAt->setObjectName(QStringLiteral("NumAbonneTxt"));
    station->setObjectName(QStringLiteral("NumPoste"));
    firstName->setObjectName(QStringLiteral("PrenomTxt"));
    nameText->setObjectName(QStringLiteral("NomTxt"));
    server->setObjectName(QStringLiteral("IPServeur"));
    // A server already filled in gets the button colour as its background, yet the box can still
    // be edited. A value of blanks alone counts as empty.
    if (!form.fields.IPServeur.trimmed().isEmpty()) {
        QPalette palette = server->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Button));
        server->setPalette(palette);
    }

    auto* fieldList = new QFormLayout;
    fieldList->addRow(label(t.ReadString(textids::kMailboxNumber)), subscriberAt);
    fieldList->addRow(label(t.ReadString(textids::kExtensionNumber)), station);
    fieldList->addRow(label(t.ReadString(textids::kFirstName)), firstName);
    fieldList->addRow(label(t.ReadString(textids::kName)), nameText);
    fieldList->addRow(label(t.ReadString(textids::kCTIServer)), server);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    auto* cancelButton = new QPushButton(t.ReadString(textids::kCancel));
    auto* ok = new QPushButton(t.ReadString(textids::kOK));
    // Enter validates only from the extension and server boxes.
    ok->setAutoDefault(false);
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter in a name box
    // could press Cancel.
    cancelButton->setAutoDefault(false);
    auto* buttonList = new QHBoxLayout;
    buttonList->addStretch();
    buttonList->addWidget(cancelButton);
    buttonList->addWidget(ok);

    auto* page = new QVBoxLayout(&dialog);
    page->addLayout(fieldList);
    page->addWidget(line);
    page->addLayout(buttonList);
    // Both widgets of a pair must be in the same window, which holds only after the layouts above
    // have joined the dialog.
    QWidget::setTabOrder(subscriberAt, station);
    QWidget::setTabOrder(station, firstName);
    QWidget::setTabOrder(firstName, nameText);
    QWidget::setTabOrder(nameText, server);
    QWidget::setTabOrder(server, cancelButton);
    QWidget::setTabOrder(cancelButton, ok);

    // Only the extension is drawn again; the other boxes keep what was typed. The dialog is the
    // context of these connections, so they end with it and the form cannot call into boxes that
    // are gone.
    QObject::connect(&form, &FrmInstallation::fieldsChanged, &dialog, [&] { station->setText(form.fields.NumPoste); });
    QObject::connect(&form, &FrmInstallation::focusRequested, &dialog, [&](InstallationField field) {
        switch (field) {
        case InstallationField::NumAbonneTxt: subscriberAt->setFocus(); break;
        case InstallationField::NumPoste: station->setFocus(); break;
        case InstallationField::NomTxt: nameText->setFocus(); break;
        case InstallationField::PrenomTxt: firstName->setFocus(); break;
        case InstallationField::IPServeur: server->setFocus(); break;
        }
    });
    // The list fills the fields by position: the name stands before the first name, the reverse of
    // the order on screen. When CdeOk_Click returns false the dialog stays open with its texts.
    auto validate = [&] {
        form.fields = {subscriberAt->text(), station->text(), nameText->text(), firstName->text(), server->text()};
        if (form.CdeOk_Click())
            dialog.accept();
    };
    QObject::connect(ok, &QPushButton::clicked, &dialog, validate);
    QObject::connect(station, &QLineEdit::returnPressed, &dialog, validate);
    QObject::connect(server, &QLineEdit::returnPressed, &dialog, validate);
    QObject::connect(cancelButton, &QPushButton::clicked, &dialog, &QDialog::reject);

    // The size must be settled before centring. On a free area of 1920 by 1040 at the origin,
    // centre (959, 519), a dialog of 400 by 300 with centre (199, 149) moves to (760, 370).
    dialog.adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        dialog.move(screen->availableGeometry().center() - dialog.rect().center());
    // Set before the wait, because exec returns only on closing, and cleared after it so that
    // shown() does not give out a destroyed dialog.
    m_shown = &dialog;
    platform::runNested(waits::kInstallationDialog, platform::NestedWaits::Kind::Arrivals, [&] { dialog.exec(); });
    m_shown = nullptr;
}

} // namespace dalvora::foundation
