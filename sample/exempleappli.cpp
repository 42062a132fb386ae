#include "exempleappli.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "component/fieldnumbers.h"

namespace dalvora::sample {

using component::Event;
using component::Member;

namespace {

// 4260 × 9405 twips at 96 dpi.
constexpr QSize kTaille(284, 627);

QLabel* libelle(const QString& texte, QWidget* parent = nullptr)
{
    auto* l = new QLabel(texte, parent);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* bouton(const QString& name, const QString& texte)
{
    auto* b = new QPushButton(texte);
    b->setObjectName(name);
    return b;
}

QString prefixeResultat(int resultat)
{
    switch (resultat) {
    case 0: return QStringLiteral("En cours  : ");
    case 1: return QStringLiteral(" Réponse  : ");
    case 2: return QStringLiteral(" Occupé  : ");
    case 3: return QStringLiteral(" Refusé : ");
    case 4: return QStringLiteral(" Fin Appel  : ");
    case 5: return QStringLiteral(" Fin Communication  : ");
    default: return QString();
    }
}

QString texteEtatAgent(int etat)
{
    static const char* const kTextes[] = {
        "Agent en Logout",    "Agent libre",          "Agent Occupé",
        "Agent Déconnecté",   "Agent Traitement Informatique", "Agent en sonnerie",
        "Agent Connecté",     "Agent en Pause Personnelle",    "Agent en Pause Administrative",
    };
    if (etat < 0 || etat >= int(std::size(kTextes)))
        return QString();
    return QString::fromUtf8(kTextes[etat]);
}

} // namespace

ExempleAppli::ExempleAppli(QDBusConnection bus, Host host, component::DurationsVYL durees, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_hote(std::move(host)), m_fabrique(std::move(bus))
{
    setObjectName(QStringLiteral("ExempleAppli"));
    setWindowTitle(QStringLiteral("Exemple d'application avec VYL"));
    setFixedSize(kTaille);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(3);

    m_vyl = new component::ControlVYL(true, m_module, m_fabrique, durees, this);
    m_vyl->setObjectName(QStringLiteral("ControlVYL1"));
    connect(m_vyl, &component::ControlVYL::evenement, this, &ExempleAppli::recevoir);

    m_etatLiaison = valeur(QStringLiteral("LabEtatLiaisonVyl"));
    m_etatLiaison->setText(QStringLiteral("Liaison Inactive avec le VYL"));
    m_etatLiaison->setMinimumHeight(32);
    auto* haut = new QHBoxLayout;
    haut->addWidget(m_etatLiaison, 1);
    haut->addWidget(m_vyl);
    page->addLayout(haut);

    auto* entrant = new QGroupBox(QStringLiteral("Appel entrant"));
    auto* grille = new QVBoxLayout(entrant);
    grille->setSpacing(1);
    m_appelant = valeur(QStringLiteral("LabAppellant"));
    m_idClient = valeur(QStringLiteral("LabIdClient"));
    m_appele = valeur(QStringLiteral("LabAppelé"));
    for (auto [texte, label] : {std::pair{QStringLiteral("Téléphone de l'appelant"), m_appelant},
                                std::pair{QStringLiteral("Identifiant du client"), m_idClient},
                                std::pair{QStringLiteral("Numéro SDA  Appelé"), m_appele}}) {
        auto* ligne = new QHBoxLayout;
        ligne->addWidget(libelle(texte), 1);
        ligne->addWidget(label, 1);
        grille->addLayout(ligne);
    }
    page->addWidget(entrant);

    auto* appel = new QHBoxLayout;
    QPushButton* cdeAppel = bouton(QStringLiteral("CdeAppel"), QStringLiteral("Appel un Client"));
    m_telClient = new QLineEdit(QStringLiteral("01 23 45 67 89"));
    m_telClient->setObjectName(QStringLiteral("TelClient"));
    appel->addWidget(cdeAppel);
    appel->addWidget(m_telClient);
    page->addLayout(appel);
    m_resultAppel = libelle(QString());
    m_resultAppel->setObjectName(QStringLiteral("LabResultAppel"));
    page->addWidget(m_resultAppel);
    connect(cdeAppel, &QPushButton::clicked, this, [this] {
        if (appeler(Member::AppelUnClient, {m_telClient->text()}).toInt() == 0)
            m_hote.message(QStringLiteral("Appel actuellement impossible !!"));
    });

    auto* kit = new QGroupBox(QStringLiteral("Fonction Kit Csta"), this); // its buttons are found by name below
    auto* cadre = new QVBoxLayout(kit);
    cadre->setSpacing(1);
    struct LigneCsta {
        const char* bouton;
        const char* legende;
        const char* boite;
        Member member;
        bool reference; // the box holds a call reference
        const char* erreur;
    };
    static constexpr LigneCsta kLignes[] = {
        {"CdeMakeCall", "MakeCall ", "MakeCallData1", Member::FctCstaMakeCall, false, "Erreur : FctCsta_MakeCall"},
        {"CdeConsultCall", "ConsultCall ", "ConsultCallData1", Member::FctCstaConsultCall, false,
         "Erreur : FctCsta_ConsultCall"},
        {"CdeReconnectCall", "ReconnectCall ", "ReconnectCallData1", Member::FctCstaReconnectCall, true,
         "Erreur : FctCsta_ReconnectCall"},
        {"CdeAnswerCall", "AnswerCall ", "AnswerCalldata1", Member::FctCstaAnswerCall, true,
         "Erreur : FctCsta_AnswerCall"},
        {"CdeClearCall", "ClearCall ", "ClearCallData1", Member::FctCstaClearCall, true, "Erreur : FctCsta_ClearCall"},
        {"CdeTransfertCall", "TransfertCall", "TransfertCallData1", Member::FctCstaTransfertCall, true,
         "Erreur : FctCsta_TransfertCall"},
        {"CdeTransfertData", "TransfertData", "TransfertData1", Member::FctPrivateTransfertData, false,
         "Erreur : FctPrivate_TransfertData"},
        {"CdeHoldCall", "HoldCall", "HoldCallData", Member::FctCstaHoldCall, true, "Erreur : FctCsta_HoldCall"},
        {"CdeRetrieveCall", "RetrieveCall", "RetrieveCallData", Member::FctCstaRetrieveCall, true,
         "Erreur : FctCstaRetrieveCall"},
    };
    for (const LigneCsta& l : kLignes) {
        QLineEdit* boite = ligneCsta(cadre, QLatin1String(l.bouton), QString::fromUtf8(l.legende), QLatin1String(l.boite));
        if (l.member == Member::FctCstaAnswerCall)
            m_answer = boite;
        connect(findChild<QPushButton*>(QLatin1String(l.bouton)), &QPushButton::clicked, this, [this, boite, l] {
            const QString texte = boite->text();
            if (texte.isEmpty())
                return;
            QVariant r;
            if (l.reference) {
                bool entier = false;
                const qint32 ref = texte.trimmed().toInt(&entier);
                if (!entier) // a reference that is not a whole number names no call
                    return;
                r = appeler(l.member, {ref});
            } else {
                r = appeler(l.member, {texte});
            }
            if (!r.toBool())
                m_hote.message(QString::fromUtf8(l.erreur));
        });
    }
    m_redirect = ligneCsta(cadre, QStringLiteral("CdeRedirectCall"), QStringLiteral("RedirectCall"),
                           QStringLiteral("RedirectCallData"));
    m_redirectDestination = new QLineEdit;
    m_redirectDestination->setObjectName(QStringLiteral("RedirectCallDestination"));
    cadre->itemAt(cadre->count() - 1)->layout()->addWidget(m_redirectDestination);
    connect(findChild<QPushButton*>(QStringLiteral("CdeRedirectCall")), &QPushButton::clicked, this, [this] {
        if (m_redirect->text().isEmpty() || m_redirectDestination->text().isEmpty())
            return;
        const qint32 ref = qint32(component::leadingInteger(m_redirect->text(), 32));
        if (!appeler(Member::FctCstaRedirectCall, {ref, m_redirectDestination->text()}).toBool())
            m_hote.message(QStringLiteral("Erreur : FctCstaRedirectCall"));
    });
    page->addWidget(kit);

    QPushButton* supervision = bouton(QStringLiteral("Cde_AskSupervisionAgent"), QStringLiteral("Supervision Agent"));
    connect(supervision, &QPushButton::clicked, this, [this] { appeler(Member::FctAskSupervisionVYL); });
    page->addWidget(supervision);
    m_etatAgent = libelle(QStringLiteral("Agent Déconnecté"));
    m_etatAgent->setObjectName(QStringLiteral("LabEtatAgentACD"));
    m_etatAgent->setAlignment(Qt::AlignCenter);
    page->addWidget(m_etatAgent);

    struct LigneEtat {
        const char* name;
        const char* legende;
        qint32 ordre;
    };
    static constexpr LigneEtat kEtats[] = {
        {"CdeAgentDisconnect", "Disconnect", component::Evt_Agent_Disconnect},
        {"CdeAgentConnect", "Connect", component::Evt_Agent_Connect},
        {"CdeAgentPause", "Pause Personnelle", component::Evt_Agent_Pause},
        {"CdeAgentEndPause", "Fin Pause", component::Evt_Agent_EndPause},
        {"CdePauseAdministrative", "Pause Administrative", component::Evt_Agent_PauseAdministrative},
        {"CdeFinPauseAdministrative", "Fin Pause", component::Evt_Agent_EndPauseAdministrative},
    };
    QHBoxLayout* rang = nullptr;
    for (const LigneEtat& e : kEtats) {
        if (!rang || rang->count() == 2) {
            rang = new QHBoxLayout;
            page->addLayout(rang);
        }
        QPushButton* b = bouton(QLatin1String(e.name), QString::fromUtf8(e.legende));
        connect(b, &QPushButton::clicked, this, [this, e] { appeler(Member::FctAgentEtatACD, {e.ordre}); });
        rang->addWidget(b);
    }

    auto* bas = new QHBoxLayout;
    QPushButton* stop = bouton(QStringLiteral("CdedStop"), QStringLiteral("Stopper le VYl"));
    QPushButton* quit = bouton(QStringLiteral("Cde_Quit"), QStringLiteral("Quit"));
    connect(stop, &QPushButton::clicked, this, [this] {
        appeler(Member::Fct_BreakVYL);
        QCoreApplication::processEvents();
        m_hote.terminer();
    });
    connect(quit, &QPushButton::clicked, this, [this] { appeler(Member::Quit); });
    bas->addWidget(stop);
    bas->addWidget(quit);
    page->addStretch(1);
    page->addLayout(bas);
}

ExempleAppli::~ExempleAppli()
{
    // The control leaves the program while the link it uses is still alive.
    delete m_vyl;
}

QLabel* ExempleAppli::valeur(const QString& name)
{
    QLabel* l = libelle(QString());
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

QLineEdit* ExempleAppli::ligneCsta(QVBoxLayout* cadre, const QString& nomBouton, const QString& legende,
                                   const QString& nomBoite)
{
    auto* ligne = new QHBoxLayout;
    QPushButton* b = bouton(nomBouton, legende);
    b->setParent(this);
    auto* boite = new QLineEdit(this);
    boite->setObjectName(nomBoite);
    ligne->addWidget(b, 1);
    ligne->addWidget(boite, 1);
    cadre->addLayout(ligne);
    return boite;
}

void ExempleAppli::charger()
{
    show();
    appeler(Member::StartMode, {1});
}

void ExempleAppli::closeEvent(QCloseEvent* event)
{
    appeler(Member::Quit);
    event->accept();
}

QVariant ExempleAppli::appeler(Member member, const QVariantList& args)
{
    const std::optional<qint32> dispid = component::memberDispid(member, component::Host::Control);
    return dispid ? m_vyl->invoke(*dispid, args) : QVariant();
}

void ExempleAppli::recevoir(qint32 dispid, const QVariantList& p)
{
    const std::optional<Event> e = component::eventFromDispid(dispid, component::Host::Control);
    if (!e)
        return;
    switch (*e) {
    case Event::AppelTelephonique:
        m_appelant->setText(p.value(0).toString());
        m_appele->setText(p.value(1).toString());
        break;
    case Event::AppelIdClientEntrant:
        m_idClient->setText(p.value(0).toString());
        m_appele->setText(p.value(1).toString());
        break;
    case Event::ResultatAppel: {
        const QString prefixe = prefixeResultat(p.value(0).toInt());
        if (!prefixe.isEmpty())
            m_resultAppel->setText(prefixe + p.value(1).toString());
        break;
    }
    case Event::RequestIdentification:
        appeler(Member::SendIdentificationVYL,
                {p.value(0), QStringLiteral("VARNOU"), QStringLiteral("Evandrel"), QStringLiteral("VELMOR")});
        break;
    case Event::EtatConnectionVYL:
        m_etatLiaison->setText(p.value(0).toBool()
                                   ? QStringLiteral("Liaison active avec le VYL")
                                   : QStringLiteral("Liaison inactive avec le VYL\n Lancer le VYL "));
        break;
    case Event::CstaAlerting:
        m_answer->setText(QString::number(p.value(0).toInt()));
        m_redirect->setText(QString::number(p.value(0).toInt()));
        break;
    case Event::EvtAgentACD: {
        const QString texte = texteEtatAgent(p.value(0).toInt());
        if (!texte.isEmpty())
            m_etatAgent->setText(texte);
        break;
    }
    default:
        break;
    }
}

} // namespace dalvora::sample
