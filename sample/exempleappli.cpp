/*
 * Builds a fixed-size window around a ControlVYL: its buttons send the control orders, its labels
 * show what the control reports. Clicks go out through call(), which turns a Member into the
 * control's dispatch number and invokes it. The control's events come back through receive(),
 * which turns the number into an Event and updates the labels and fields kept as members. The
 * constructor makes and connects the widgets; load() has to follow it to show the window and send
 * StartMode. Closing the window sends Quit, and the destructor removes the control first.
 */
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
constexpr QSize kSize(284, 627);

QLabel* plainLabel(const QString& text, QWidget* parent = nullptr)
{
    auto* l = new QLabel(text, parent);
    // Labels take text from the control's events; as plain text, a value with tags in it is shown
    // as it is and not read as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton* button(const QString& name, const QString& text)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

// Gives an empty string for a result outside 0 to 5, which receive() takes as a sign to leave the
// old text in place.
QString resultPrefix(int result)
{
    switch (result) {
    case 0: return QStringLiteral("En cours  : ");
    case 1: return QStringLiteral(" Réponse  : ");
    case 2: return QStringLiteral(" Occupé  : ");
    case 3: return QStringLiteral(" Refusé : ");
    case 4: return QStringLiteral(" Fin Appel  : ");
    case 5: return QStringLiteral(" Fin Communication  : ");
    default: return QString();
    }
}

// The state is the index into the table, so the order of the texts is the mapping: 0 is the logout
// text, 8 the administrative pause. A state of -1 or 9 gives an empty string, and receive() then
// keeps the label.
QString agentStateText(int state)
{
    static const char* const kTexts[] = {
        "Agent en Logout",    "Agent libre",          "Agent Occupé",
        "Agent Déconnecté",   "Agent Traitement Informatique", "Agent en sonnerie",
        "Agent Connecté",     "Agent en Pause Personnelle",    "Agent en Pause Administrative",
    };
    if (state < 0 || state >= int(std::size(kTexts)))
        return QString();
    return QString::fromUtf8(kTexts[state]);
}

} // namespace

ExempleAppli::ExempleAppli(QDBusConnection bus, Actions actions, component::DurationsVYL durations, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_actions(std::move(actions)), m_factory(std::move(bus))
{
    setObjectName(QStringLiteral("ExempleAppli"));
    setWindowTitle(QStringLiteral("Exemple d'application avec VYL"));
    setFixedSize(kSize);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(6, 6, 6, 6);
    page->setSpacing(3);

    m_vyl = new component::ControlVYL(true, m_module, m_factory, durations, this);
    m_vyl->setObjectName(QStringLiteral("ControlVYL1"));
    // Connected before load() sends StartMode, so that events raised by that call already reach
    // receive().
    connect(m_vyl, &component::ControlVYL::evenement, this, &ExempleAppli::receive);

    m_linkState = valueLabel(QStringLiteral("LabEtatLiaisonVyl"));
    m_linkState->setText(QStringLiteral("Liaison Inactive avec le VYL"));
    m_linkState->setMinimumHeight(32);
    auto* top = new QHBoxLayout;
    top->addWidget(m_linkState, 1);
    top->addWidget(m_vyl);
    page->addLayout(top);

    auto* incoming = new QGroupBox(QStringLiteral("Appel entrant"));
    auto* rows = new QVBoxLayout(incoming);
    rows->setSpacing(1);
    m_caller = valueLabel(QStringLiteral("LabAppellant"));
    m_clientId = valueLabel(QStringLiteral("LabIdClient"));
    m_called = valueLabel(QStringLiteral("LabAppelé"));
    for (auto [text, label] : {std::pair{QStringLiteral("Téléphone de l'appelant"), m_caller},
                                std::pair{QStringLiteral("Identifiant du client"), m_clientId},
                                std::pair{QStringLiteral("Numéro SDA  Appelé"), m_called}}) {
        auto* row = new QHBoxLayout;
        row->addWidget(plainLabel(text), 1);
        row->addWidget(label, 1);
        rows->addLayout(row);
    }
    page->addWidget(incoming);

    auto* callRow = new QHBoxLayout;
    QPushButton* callButton = button(QStringLiteral("CdeAppel"), QStringLiteral("Appel un Client"));
    m_clientPhone = new QLineEdit(QStringLiteral("01 23 45 67 89"));
    m_clientPhone->setObjectName(QStringLiteral("TelClient"));
    callRow->addWidget(callButton);
    callRow->addWidget(m_clientPhone);
    page->addLayout(callRow);
    m_callResult = plainLabel(QString());
    m_callResult->setObjectName(QStringLiteral("LabResultAppel"));
    page->addWidget(m_callResult);
    // An invalid QVariant reads as 0, so the message also appears when call() finds no number for
    // the member.
    connect(callButton, &QPushButton::clicked, this, [this] {
        if (call(Member::AppelUnClient, {m_clientPhone->text()}).toInt() == 0)
            m_actions.message(QStringLiteral("Appel actuellement impossible !!"));
    });

    auto* kit = new QGroupBox(QStringLiteral("Fonction Kit Csta"), this); // its buttons are found by name below
    auto* frame = new QVBoxLayout(kit);
    frame->setSpacing(1);
    struct CstaButton {
        const char* button;
        const char* caption;
        const char* box;
        Member member;
        bool reference; // the box holds a call reference
        const char* error;
    };
    // The rows appear on the page in this order. RedirectCall is built apart, after the loop,
    // because it needs two fields.
    static constexpr CstaButton kCstaButtons[] = {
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
    for (const CstaButton& l : kCstaButtons) {
        QLineEdit* box = cstaRow(frame, QLatin1String(l.button), QString::fromUtf8(l.caption), QLatin1String(l.box));
        // receive() writes the reference of an alerting call into this field, so it is the one box
        // of the table kept as a member.
        if (l.member == Member::FctCstaAnswerCall)
            m_answer = box;
        connect(findChild<QPushButton*>(QLatin1String(l.button)), &QPushButton::clicked, this, [this, box, l] {
            const QString text = box->text();
            if (text.isEmpty())
                return;
            QVariant r;
            if (l.reference) {
                bool whole = false;
                // Blanks around the number are allowed: " 12 " gives 12. "12a", a text of blanks
                // or a number beyond 32 bits leaves whole false, and the click ends without a call
                // or a message.
                const qint32 ref = text.trimmed().toInt(&whole);
                if (!whole) // a reference that is not a whole number names no call
                    return;
                r = call(l.member, {ref});
            } else {
                r = call(l.member, {text});
            }
            if (!r.toBool())
                m_actions.message(QString::fromUtf8(l.error));
        });
    }
    m_redirect = cstaRow(frame, QStringLiteral("CdeRedirectCall"), QStringLiteral("RedirectCall"),
                           QStringLiteral("RedirectCallData"));
    m_redirectDestination = new QLineEdit;
    m_redirectDestination->setObjectName(QStringLiteral("RedirectCallDestination"));
    // The last item of the frame is the row cstaRow() has just added, so this must run before
    // anything else is put into the frame.
    frame->itemAt(frame->count() - 1)->layout()->addWidget(m_redirectDestination);
    connect(findChild<QPushButton*>(QStringLiteral("CdeRedirectCall")), &QPushButton::clicked, this, [this] {
        if (m_redirect->text().isEmpty() || m_redirectDestination->text().isEmpty())
            return;
        const qint32 ref = qint32(component::leadingInteger(m_redirect->text(), 32));
        if (!call(Member::FctCstaRedirectCall, {ref, m_redirectDestination->text()}).toBool())
            m_actions.message(QStringLiteral("Erreur : FctCstaRedirectCall"));
    });
    page->addWidget(kit);

    QPushButton* supervision = button(QStringLiteral("Cde_AskSupervisionAgent"), QStringLiteral("Supervision Agent"));
    connect(supervision, &QPushButton::clicked, this, [this] { call(Member::FctAskSupervisionVYL); });
    page->addWidget(supervision);
    m_agentState = plainLabel(QStringLiteral("Agent Déconnecté"));
    m_agentState->setObjectName(QStringLiteral("LabEtatAgentACD"));
    m_agentState->setAlignment(Qt::AlignCenter);
    page->addWidget(m_agentState);

    struct StateButton {
        const char* name;
        const char* caption;
        qint32 order;
    };
    // The order is the argument sent to FctAgentEtatACD. Two buttons carry the same caption, Fin
    // Pause, and end different pauses by their order.
    static constexpr StateButton kStateButtons[] = {
        {"CdeAgentDisconnect", "Disconnect", component::Evt_Agent_Disconnect},
        {"CdeAgentConnect", "Connect", component::Evt_Agent_Connect},
        {"CdeAgentPause", "Pause Personnelle", component::Evt_Agent_Pause},
        {"CdeAgentEndPause", "Fin Pause", component::Evt_Agent_EndPause},
        {"CdePauseAdministrative", "Pause Administrative", component::Evt_Agent_PauseAdministrative},
        {"CdeFinPauseAdministrative", "Fin Pause", component::Evt_Agent_EndPauseAdministrative},
    };
    QHBoxLayout* buttonRow = nullptr;
    for (const StateButton& e : kStateButtons) {
        // Starts a new row at the first button and whenever the current one holds two, so the six
        // buttons make three rows.
        if (!buttonRow || buttonRow->count() == 2) {
            buttonRow = new QHBoxLayout;
            page->addLayout(buttonRow);
        }
        QPushButton* b = button(QLatin1String(e.name), QString::fromUtf8(e.caption));
        // The click does not touch m_agentState; after construction that label changes only when
        // receive() gets an EvtAgentACD event.
        connect(b, &QPushButton::clicked, this, [this, e] { call(Member::FctAgentEtatACD, {e.order}); });
        buttonRow->addWidget(b);
    }

    auto* bottom = new QHBoxLayout;
    QPushButton* stop = button(QStringLiteral("CdedStop"), QStringLiteral("Stopper le VYl"));
    QPushButton* quit = button(QStringLiteral("Cde_Quit"), QStringLiteral("Quit"));
    connect(stop, &QPushButton::clicked, this, [this] {
        call(Member::Fct_BreakVYL);
        // Lets events queued by now be handled between the break order and quit(); otherwise they
        // would still be waiting when quit() runs.
        QCoreApplication::processEvents();
        m_actions.quit();
    });
    connect(quit, &QPushButton::clicked, this, [this] { call(Member::Quit); });
    bottom->addWidget(stop);
    bottom->addWidget(quit);
    page->addStretch(1);
    page->addLayout(bottom);
}

// As a child widget the control would otherwise be deleted by the QWidget base destructor, which
// runs after members such as m_factory are gone. Deleting it here also takes it off the window's
// list of children, so it is not deleted twice.
ExempleAppli::~ExempleAppli()
{
    // The control leaves the program while the link it uses is still alive.
    delete m_vyl;
}

QLabel* ExempleAppli::valueLabel(const QString& name)
{
    QLabel* l = plainLabel(QString());
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

QLineEdit* ExempleAppli::cstaRow(QVBoxLayout* frame, const QString& buttonName, const QString& caption,
                                 const QString& boxName)
{
    auto* row = new QHBoxLayout;
    QPushButton* b = button(buttonName, caption);
    b->setParent(this);
    auto* box = new QLineEdit(this);
    box->setObjectName(boxName);
    row->addWidget(b, 1);
    row->addWidget(box, 1);
    // Adding the row to the frame moves button and field from the window to the group box that
    // owns the frame. findChild() on the window still reaches them because that box is itself a
    // child of the window.
    frame->addLayout(row);
    return box;
}

void ExempleAppli::load()
{
    show();
    call(Member::StartMode, {1});
}

void ExempleAppli::closeEvent(QCloseEvent* event)
{
    // Quit goes out while the control still exists, and its result is not looked at: the close is
    // accepted in either case.
    call(Member::Quit);
    event->accept();
}

QVariant ExempleAppli::call(Member member, const QVariantList& args)
{
    // A member that has no number on this host sends nothing and gives an invalid QVariant, which
    // callers that test the result read as 0 or false.
    const std::optional<qint32> dispid = component::memberDispid(member, component::Host::Control);
    return dispid ? m_vyl->invoke(*dispid, args) : QVariant();
}

// value() gives an invalid QVariant past the end of the list, so an event with too few parameters
// yields empty text, 0 or false instead of a read out of range. A number that stands for no known
// event is dropped.
void ExempleAppli::receive(qint32 dispid, const QVariantList& p)
{
    const std::optional<Event> e = component::eventFromDispid(dispid, component::Host::Control);
    if (!e)
        return;
    switch (*e) {
    case Event::AppelTelephonique:
        m_caller->setText(p.value(0).toString());
        m_called->setText(p.value(1).toString());
        break;
    case Event::AppelIdClientEntrant:
        m_clientId->setText(p.value(0).toString());
        m_called->setText(p.value(1).toString());
        break;
    case Event::ResultatAppel: {
        // Result 1 with the text 0123 shows "Réponse" followed by 0123; an unknown result keeps
        // the previous line.
        const QString prefix = resultPrefix(p.value(0).toInt());
        if (!prefix.isEmpty())
            m_callResult->setText(prefix + p.value(1).toString());
        break;
    }
    case Event::RequestIdentification:
        // The answer is sent from within the event's handler, with the event's first parameter
        // handed back unchanged ahead of three fixed texts.
        call(Member::SendIdentificationVYL,
                {p.value(0), QStringLiteral("VARNOU"), QStringLiteral("Evandrel"), QStringLiteral("VELMOR")});
        break;
    case Event::EtatConnectionVYL:
        m_linkState->setText(p.value(0).toBool()
                                   ? QStringLiteral("Liaison active avec le VYL")
                                   : QStringLiteral("Liaison inactive avec le VYL\n Lancer le VYL "));
        break;
    case Event::CstaAlerting:
        // Puts the reference into both fields, over whatever was typed there, so that AnswerCall
        // can be clicked at once and RedirectCall lacks only its destination.
        m_answer->setText(QString::number(p.value(0).toInt()));
        m_redirect->setText(QString::number(p.value(0).toInt()));
        break;
    case Event::EvtAgentACD: {
        const QString text = agentStateText(p.value(0).toInt());
        if (!text.isEmpty())
            m_agentState->setText(text);
        break;
    }
    default:
        break;
    }
}

} // namespace dalvora::sample
