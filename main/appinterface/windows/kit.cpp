#include "kit.h"

#include "appinterface/kitdemo.h"
#include "appinterface/kitsettings.h"
#include "kitliaisons.h"
#include "kittelephone.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace dalvora::appinterface {

namespace {

// The kit is drawn at the reference dpi, whatever the screen's.
int px(int twips)
{
    return platform::twipsVersPixels(twips, platform::kDpiReference);
}

QLabel* etiquette(const QString& texte, QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
}

QLineEdit* zoneTexte(const QString& nom, QWidget* parent, const QRect& place)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nom);
    e->setGeometry(place);
    return e;
}

QPushButton* bouton(const QString& nom, const QString& texte, QWidget* parent, const QRect& place)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(nom);
    b->setGeometry(place);
    return b;
}

// Sets a text box from the logic without echoing the change back.
void afficherTexte(QLineEdit* e, const QString& texte)
{
    if (e->text() != texte) {
        const QSignalBlocker bloque(e);
        e->setText(texte);
    }
}

} // namespace

Kit::Kit(KitDemo& kit, QWidget* parent) : QWidget(parent), m_kit(kit)
{
    setObjectName(QStringLiteral("Kit"));
    setWindowTitle(QStringLiteral("Kit évaluation"));
    // The first use of the kit loads it.
    m_kit.form().Charger();
    m_fond = new KitLiaisons(m_kit.vue(), this);
    m_fond->setObjectName(QStringLiteral("ImgKit"));
    m_fond->setGeometry(0, 0, px(KitForm::kLargeurSansTraces), px(KitForm::kHauteurConception));

    construireTelephones();
    construireScenario();
    construireEmulation();
    construireTraces();

    connect(&m_kit.vue(), &KitVue::changed, this, &Kit::rafraichir);
    connect(&m_kit.saisie(), &KitSaisie::changed, this, &Kit::rafraichir);
    connect(&m_kit.form(), &KitForm::changed, this, &Kit::rafraichir);
    rafraichir();
}

void Kit::construireTelephones()
{
    static constexpr int kHauteurs[] = {0, 40, 190, 340};
    for (int i = 1; i <= KitData::kNbTelephones; ++i) {
        auto* t = new KitTelephone(m_kit.data(), i, m_fond);
        t->setObjectName(QStringLiteral("CdeTel%1").arg(i));
        t->setGeometry(16, kHauteurs[i], 48, 48);
        connect(t, &KitTelephone::clicked, this, [this, i] { m_kit.correspondants().CdeTel_Click(i); });
        m_telephones[i] = t;

        QLineEdit* e = zoneTexte(QStringLiteral("Tel%1").arg(i), m_fond, QRect(72, kHauteurs[i] + 12, 112, 24));
        if (i != 3)
            e->setToolTip(QStringLiteral("Numéro du correspondant"));
        connect(e, &QLineEdit::textChanged, this, [this, i](const QString& texte) { m_kit.saisie().setTel(i, texte); });
        m_tels[i] = e;
    }

    auto* agent = new KitTelephone(m_kit.data(), 0, m_fond);
    agent->setObjectName(QStringLiteral("ImgTelVYL"));
    agent->setGeometry(418, 186, 64, 64);
    QLabel* telVyl = etiquette(kPosteAgent, m_fond, QRect(436, 252, 40, 18));
    telVyl->setObjectName(QStringLiteral("TelVYL"));
    m_sdaTel = zoneTexte(QStringLiteral("SDATel"), m_fond, QRect(418, 274, 64, 24));
    m_sdaTel->setToolTip(QStringLiteral("Numéro SDA de l'agent 101"));
    connect(m_sdaTel, &QLineEdit::textChanged, this, [this](const QString& texte) { m_kit.saisie().setSDATel(texte); });

    m_traceVyl = new QToolButton(m_fond);
    m_traceVyl->setObjectName(QStringLiteral("CdeTraceVYL"));
    m_traceVyl->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_traceVyl->setAutoRaise(true);
    m_traceVyl->setCursor(Qt::PointingHandCursor);
    m_traceVyl->setGeometry(488, 8, 28, 28);
    connect(m_traceVyl, &QToolButton::clicked, this, [this] { m_kit.form().CdeTraceVYL_Click(); });

    auto* effacer = new QToolButton(m_fond);
    effacer->setObjectName(QStringLiteral("Cdedeltrace"));
    effacer->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    effacer->setAutoRaise(true);
    effacer->setCursor(Qt::PointingHandCursor);
    effacer->setToolTip(QStringLiteral("Effacer les traces"));
    effacer->setGeometry(488, 40, 28, 28);
    connect(effacer, &QToolButton::clicked, this, [this] { m_kit.traces().effacer(); });
}

void Kit::construireScenario()
{
    KitCorrespondants& c = m_kit.correspondants();
    m_comExt = bouton(QStringLiteral("CdeComExt"), QStringLiteral("Communication"), m_fond, QRect(16, 405, 118, 26));
    m_consult = bouton(QStringLiteral("CdeConsult"), QStringLiteral("Appel 101"), m_fond, QRect(140, 405, 118, 26));
    m_transfertAppel = bouton(QStringLiteral("CdeTransfertAppel"), QStringLiteral("Transfert Appel"), m_fond,
                              QRect(264, 405, 118, 26));
    m_trfData = bouton(QStringLiteral("CdeTrfData"), QStringLiteral("TransfertData"), m_fond, QRect(388, 405, 118, 26));
    connect(m_comExt, &QPushButton::clicked, this, [&c] { c.CdeComExt_Click(); });
    connect(m_consult, &QPushButton::clicked, this, [&c] { c.CdeConsult_Click(); });
    connect(m_transfertAppel, &QPushButton::clicked, this, [&c] { c.CdeTransfertAppel_Click(); });
    connect(m_trfData, &QPushButton::clicked, this, [&c] { c.CdeTrfData_Click(); });

    // The data come from the transfer command of the agent's side: outside text.
    m_labTrfData = etiquette(QString(), m_fond, QRect(16, 435, 490, 20));
    m_labTrfData->setObjectName(QStringLiteral("LabTrfData"));

    m_pabxNortel = new QCheckBox(QStringLiteral("Pabx Nortel"), m_fond);
    m_pabxNortel->setObjectName(QStringLiteral("PabxNortel"));
    m_pabxNortel->setGeometry(16, 458, 160, 22);
    connect(m_pabxNortel, &QCheckBox::clicked, this, [this](bool coche) { m_kit.form().PabxNortel_Click(coche); });

    // The web link: the desktop's browser opens the page; a failure is ignored.
    auto* lien = new QLabel(m_fond);
    lien->setObjectName(QStringLiteral("LabelLienWebVelmor"));
    lien->setTextFormat(Qt::RichText);
    lien->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(kAdresseWebKit.toHtmlEscaped()));
    lien->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    lien->setCursor(Qt::PointingHandCursor);
    lien->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lien->setGeometry(300, 458, 206, 22);
    connect(lien, &QLabel::linkActivated, this, [](const QString&) { QDesktopServices::openUrl(QUrl(kAdresseWebKit)); });
}

void Kit::construireEmulation()
{
    KitSaisie& s = m_kit.saisie();
    m_frameAcd = new QGroupBox(m_fond);
    m_frameAcd->setObjectName(QStringLiteral("frameAcd"));
    m_frameAcd->setGeometry(16, 484, 490, 54);

    auto* typeCall = new QCheckBox(QStringLiteral("ACD"), m_frameAcd);
    typeCall->setObjectName(QStringLiteral("emu_CheckTypeCall"));
    typeCall->setGeometry(8, 6, 90, 20);
    connect(typeCall, &QCheckBox::toggled, this, [&s](bool coche) { s.setEmu_CheckTypeCall(coche); });
    auto* automate = new QCheckBox(QStringLiteral("Automate"), m_frameAcd);
    automate->setObjectName(QStringLiteral("emu_checkcallAutomate"));
    automate->setGeometry(8, 28, 90, 20);
    connect(automate, &QCheckBox::toggled, this, [&s](bool coche) { s.setEmu_checkcallAutomate(coche); });

    struct ChampAcd {
        const char* nom;
        const char* libelle;
        KitSaisie::Champ champ;
    };
    static constexpr ChampAcd kChamps[] = {{"emu_script", "Script ", KitSaisie::Script},
                                           {"emu_ticket", "Ticket", KitSaisie::Ticket},
                                           {"emu_idacd", "IdAcd", KitSaisie::IdAcd},
                                           {"emu_acd", "ACD", KitSaisie::Acd}};
    int x = 104;
    for (const ChampAcd& c : kChamps) {
        etiquette(QString::fromLatin1(c.libelle), m_frameAcd, QRect(x, 4, 90, 18));
        QLineEdit* e = zoneTexte(QString::fromLatin1(c.nom), m_frameAcd, QRect(x, 24, 86, 24));
        e->setText(s.champ(c.champ));
        const KitSaisie::Champ champ = c.champ;
        connect(e, &QLineEdit::textChanged, this, [&s, champ](const QString& texte) { s.setChamp(champ, texte); });
        x += 96;
    }

    struct Fiche {
        const char* bouton;
        const char* libelle;
        const char* zone;
        KitSaisie::Champ champ;
        void (KitForm::*clic)();
        QRect place;
    };
    static const Fiche kFiches[] = {
        {"Cde_Ficheautomate", "Fiche Automate", "emu_ficheAutomate", KitSaisie::FicheAutomate,
         &KitForm::Cde_Ficheautomate_Click, QRect(16, 546, 110, 24)},
        {"Cde_fichePreview", "Fiche Preview", "emu_fichePreview", KitSaisie::FichePreview,
         &KitForm::Cde_fichePreview_Click, QRect(262, 546, 110, 24)},
        {"Cde_ResultPreview", "Resultat Preview", "emu_resultPreview", KitSaisie::ResultPreview,
         &KitForm::Cde_ResultPreview_Click, QRect(16, 574, 110, 24)},
    };
    for (const Fiche& f : kFiches) {
        QPushButton* b = bouton(QString::fromLatin1(f.bouton), QString::fromLatin1(f.libelle), m_fond, f.place);
        QLineEdit* e = zoneTexte(QString::fromLatin1(f.zone), m_fond,
                                 QRect(f.place.right() + 6, f.place.top(), 118, f.place.height()));
        e->setText(s.champ(f.champ));
        const KitSaisie::Champ champ = f.champ;
        connect(e, &QLineEdit::textChanged, this, [&s, champ](const QString& texte) { s.setChamp(champ, texte); });
        const auto clic = f.clic;
        connect(b, &QPushButton::clicked, this, [this, clic] { (m_kit.form().*clic)(); });
    }
}

void Kit::construireTraces()
{
    static constexpr const char* kNoms[] = {"TraceInfoVYL", "TraceVYLInfo"};
    static constexpr const char* kEntetes[] = {"Interface  Informatique ==> VYL", "Interface VYL ==> Informatique"};
    static constexpr int kHauts[] = {8, 266};
    for (int i = 0; i < 2; ++i) {
        etiquette(QString::fromLatin1(kEntetes[i]), this, QRect(px(KitForm::kLargeurSansTraces) + 8, kHauts[i], 430, 18));
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(kNoms[i]));
        l->setGeometry(px(KitForm::kLargeurSansTraces) + 8, kHauts[i] + 20, 432, 230);
        l->setUniformItemSizes(true);
        m_listes[i] = l;
        const auto liste = static_cast<KitTraces::Liste>(i);
        for (const QString& ligne : m_kit.traces().lignes(liste))
            ajouterTrace(i, ligne);
    }
    connect(&m_kit.traces(), &KitTraces::ligneAjoutee, this,
            [this](KitTraces::Liste liste, const QString& ligne) { ajouterTrace(liste, ligne); });
    connect(&m_kit.traces(), &KitTraces::effacee, this, [this](KitTraces::Liste liste) { m_listes[liste]->clear(); });
}

void Kit::ajouterTrace(int liste, const QString& ligne)
{
    QListWidget* l = m_listes[liste];
    l->addItem(ligne);
    while (l->count() > KitTraces::kLignesMax)
        delete l->takeItem(0);
    l->scrollToBottom();
}

void Kit::rafraichir()
{
    const KitVue& vue = m_kit.vue();
    const KitSaisie& saisie = m_kit.saisie();
    const KitForm& form = m_kit.form();
    for (int i = 1; i <= KitData::kNbTelephones; ++i) {
        m_telephones[i]->setToolTip(vue.infoBulle(i));
        m_telephones[i]->update();
        afficherTexte(m_tels[i], saisie.Tel(i));
    }
    afficherTexte(m_sdaTel, saisie.SDATel());
    m_comExt->setVisible(vue.CdeComExt());
    m_consult->setVisible(vue.CdeConsult());
    m_transfertAppel->setVisible(vue.CdeTransfertAppel());
    m_trfData->setVisible(vue.CdeTrfData());
    m_labTrfData->setText(vue.LabTrfData());
    m_pabxNortel->setChecked(form.PabxNortel());
    m_frameAcd->setVisible(form.frameAcdVisible());
    m_traceVyl->setToolTip(form.infoBulleTraces());
    m_fond->update();
    setFixedSize(px(form.largeurTwips()), px(form.hauteurTwips()));
}

void Kit::closeEvent(QCloseEvent* event)
{
    // The kit stays for the life of the program.
    event->ignore();
}

} // namespace dalvora::appinterface
