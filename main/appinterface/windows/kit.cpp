/*
 * Builds the whole window once, in the constructor, then keeps it in step with the kit's state.
 * Clicks and typing go to the kit's parties, inputs, form or traces, and the change signals of the
 * view, inputs and form lead back to refresh(), which rereads the state it mirrors instead of the
 * one value that changed. Boxes rewritten by refresh() have their signals blocked, so the loop
 * stops there. The trace lists have a path of their own: stored lines are copied while building,
 * later ones arrive by signal.
 */
#include "kit.h"

#include "appinterface/kitdemo.h"
#include "appinterface/kitsettings.h"
#include "kitlinks.h"
#include "kitphone.h"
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
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <algorithm>

namespace dalvora::appinterface {

namespace {

// The kit is drawn at the reference dpi, whatever the screen's.
int px(int twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

QLabel* tag(const QString& text, QWidget* parent, const QRect& place)
{
    auto* l = new QLabel(text, parent);
    // Some labels show outside text; with Qt's default automatic format, text that looks like
    // markup would be rendered as such.
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    return l;
}

QLineEdit* textZone(const QString& name, QWidget* parent, const QRect& place)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setGeometry(place);
    return e;
}

QPushButton* button(const QString& name, const QString& text, QWidget* parent, const QRect& place)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(place);
    return b;
}

// Sets a text box from the logic without echoing the change back.
void showText(QLineEdit* e, const QString& text)
{
    // When a refresh follows the user's own typing the text is already equal; setting it again
    // would throw the cursor to the end of the box.
    if (e->text() != text) {
        const QSignalBlocker blocked(e);
        e->setText(text);
    }
}

} // namespace

// The builders run before the signals are connected and before the first refresh(), because
// refresh() uses their widgets without testing for null. That first refresh() also gives the
// window its size.
Kit::Kit(KitDemo& kit, QWidget* parent) : QWidget(parent), m_kit(kit)
{
    setObjectName(QStringLiteral("Kit"));
    setWindowTitle(QStringLiteral("Kit évaluation"));
    // The first use of the kit loads it.
    m_kit.form().load();
    // Parent of the phones, buttons and entry boxes, so they are painted over the drawings; the
    // trace lists are children of the window itself.
    m_background = new KitLinks(m_kit.view(), this);
    m_background->setObjectName(QStringLiteral("ImgKit"));
    m_background->setGeometry(0, 0, px(KitForm::kWidthWithoutTraces), px(KitForm::kDesignHeight));

    buildPhones();
    buildScenario();
    buildEmulation();
    buildTraces();

    connect(&m_kit.view(), &KitView::changed, this, &Kit::refresh);
    connect(&m_kit.inputs(), &KitInputs::changed, this, &Kit::refresh);
    connect(&m_kit.form(), &KitForm::changed, this, &Kit::refresh);
    refresh();
}

void Kit::buildPhones()
{
    // Indexed by phone number, so entry 0 is only a filler. Phone 2 stands at y = 190 and its
    // number box 12 pixels lower, at 202. A fourth phone would need another entry here and larger
    // m_phones and m_phoneNumbers arrays.
    static constexpr int kHeights[] = {0, 40, 190, 340};
    for (int i = 1; i <= KitData::kPhoneCount; ++i) {
        auto* t = new KitPhone(m_kit.data(), i, m_background);
        t->setObjectName(QStringLiteral("CdeTel%1").arg(i));
        t->setGeometry(16, kHeights[i], 48, 48);
        connect(t, &KitPhone::clicked, this, [this, i] { m_kit.parties().CdeTel_Click(i); });
        m_phones[i] = t;

        QLineEdit* e = textZone(QStringLiteral("Tel%1").arg(i), m_background, QRect(72, kHeights[i] + 12, 112, 24));
        if (i != 3)
            e->setToolTip(QStringLiteral("Numéro du correspondant"));
        connect(e, &QLineEdit::textChanged, this, [this, i](const QString& text) { m_kit.inputs().setTel(i, text); });
        m_phoneNumbers[i] = e;
    }

    auto* agent = new KitPhone(m_kit.data(), 0, m_background);
    agent->setObjectName(QStringLiteral("ImgTelVYL"));
    agent->setGeometry(418, 186, 64, 64);
    QLabel* vylPhone = tag(kAgentStation, m_background, QRect(436, 252, 40, 18));
    vylPhone->setObjectName(QStringLiteral("TelVYL"));
    m_sdaTel = textZone(QStringLiteral("SDATel"), m_background, QRect(418, 274, 64, 24));
    m_sdaTel->setToolTip(QStringLiteral("Numéro SDA de l'agent 101"));
    connect(m_sdaTel, &QLineEdit::textChanged, this, [this](const QString& text) { m_kit.inputs().setSDATel(text); });

    m_traceVyl = new QToolButton(m_background);
    m_traceVyl->setObjectName(QStringLiteral("CdeTraceVYL"));
    m_traceVyl->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_traceVyl->setAutoRaise(true);
    m_traceVyl->setCursor(Qt::PointingHandCursor);
    m_traceVyl->setGeometry(488, 8, 28, 28);
    connect(m_traceVyl, &QToolButton::clicked, this, [this] { m_kit.form().CdeTraceVYL_Click(); });

    auto* clear = new QToolButton(m_background);
    clear->setObjectName(QStringLiteral("Cdedeltrace"));
    clear->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    clear->setAutoRaise(true);
    clear->setCursor(Qt::PointingHandCursor);
    clear->setToolTip(QStringLiteral("Effacer les traces"));
    clear->setGeometry(488, 40, 28, 28);
    // Empties the store only; the list widgets follow through its cleared signal, connected in
    // buildTraces().
    connect(clear, &QToolButton::clicked, this, [this] { m_kit.traces().clear(); });
}

void Kit::buildScenario()
{
    // The handlers capture c by reference and so reach the parties object itself, not this local
    // name; that object must outlive the window.
    KitParties& c = m_kit.parties();
    m_comExt = button(QStringLiteral("CdeComExt"), QStringLiteral("Communication"), m_background, QRect(16, 405, 118, 26));
    m_consult = button(QStringLiteral("CdeConsult"), QStringLiteral("Appel 101"), m_background, QRect(140, 405, 118, 26));
    m_transfertAppel = button(QStringLiteral("CdeTransfertAppel"), QStringLiteral("Transfert Appel"), m_background,
                              QRect(264, 405, 118, 26));
    m_trfData = button(QStringLiteral("CdeTrfData"), QStringLiteral("TransfertData"), m_background, QRect(388, 405, 118, 26));
    connect(m_comExt, &QPushButton::clicked, this, [&c] { c.CdeComExt_Click(); });
    connect(m_consult, &QPushButton::clicked, this, [&c] { c.CdeConsult_Click(); });
    connect(m_transfertAppel, &QPushButton::clicked, this, [&c] { c.CdeTransfertAppel_Click(); });
    connect(m_trfData, &QPushButton::clicked, this, [&c] { c.CdeTrfData_Click(); });

    // The data come from the transfer command of the agent's side: outside text.
    m_labTrfData = tag(QString(), m_background, QRect(16, 435, 490, 20));
    m_labTrfData->setObjectName(QStringLiteral("LabTrfData"));

    m_pabxNortel = new QCheckBox(QStringLiteral("Pabx Nortel"), m_background);
    m_pabxNortel->setObjectName(QStringLiteral("PabxNortel"));
    m_pabxNortel->setGeometry(16, 458, 160, 22);
    // Connected to clicked, not toggled: the setChecked() in refresh() can emit toggled, which
    // would send the form's own value back to it as if the user had clicked.
    connect(m_pabxNortel, &QCheckBox::clicked, this, [this](bool ticked) { m_kit.form().PabxNortel_Click(ticked); });

    // The web link: the desktop's browser opens the page; a failure is ignored.
    auto* linkLabel = new QLabel(m_background);
    linkLabel->setObjectName(QStringLiteral("LabelLienWebVelmor"));
    linkLabel->setTextFormat(Qt::RichText);
    // The address is both target and visible text, since arg() fills both %1 places; escaping
    // keeps characters such as & or a quote from breaking the tag.
    linkLabel->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(kKitWebAddress.toHtmlEscaped()));
    linkLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    linkLabel->setCursor(Qt::PointingHandCursor);
    linkLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    linkLabel->setGeometry(300, 458, 206, 22);
    connect(linkLabel, &QLabel::linkActivated, this, [](const QString&) { QDesktopServices::openUrl(QUrl(kKitWebAddress)); });
}

void Kit::buildEmulation()
{
    KitInputs& s = m_kit.inputs();
    m_frameAcd = new QGroupBox(m_background);
    m_frameAcd->setObjectName(QStringLiteral("frameAcd"));
    m_frameAcd->setGeometry(16, 484, 490, 54);

    auto* typeCall = new QCheckBox(QStringLiteral("ACD"), m_frameAcd);
    typeCall->setObjectName(QStringLiteral("emu_CheckTypeCall"));
    typeCall->setGeometry(8, 6, 90, 20);
    connect(typeCall, &QCheckBox::toggled, this, [&s](bool ticked) { s.setEmu_CheckTypeCall(ticked); });
    auto* automaton = new QCheckBox(QStringLiteral("Automate"), m_frameAcd);
    automaton->setObjectName(QStringLiteral("emu_checkcallAutomate"));
    automaton->setGeometry(8, 28, 90, 20);
    connect(automaton, &QCheckBox::toggled, this, [&s](bool ticked) { s.setEmu_checkcallAutomate(ticked); });

    struct AcdField {
        const char* name;
        const char* label;
        KitInputs::Field field;
    };
    static constexpr AcdField kFields[] = {{"emu_script", "Script ", KitInputs::Script},
                                           {"emu_ticket", "Ticket", KitInputs::Ticket},
                                           {"emu_idacd", "IdAcd", KitInputs::IdAcd},
                                           {"emu_acd", "ACD", KitInputs::Acd}};
    // Each box is 86 wide and starts 96 after the previous one: 104, 200, 296 and 392. The last
    // ends at 478, inside the 490-wide frame.
    int x = 104;
    for (const AcdField& c : kFields) {
        tag(QString::fromLatin1(c.label), m_frameAcd, QRect(x, 4, 90, 18));
        QLineEdit* e = textZone(QString::fromLatin1(c.name), m_frameAcd, QRect(x, 24, 86, 24));
        // Filled before the connection below, so the starting value is not written back to the
        // inputs. refresh() does not revisit these boxes.
        e->setText(s.field(c.field));
        const KitInputs::Field field = c.field;
        connect(e, &QLineEdit::textChanged, this, [&s, field](const QString& text) { s.setField(field, text); });
        x += 96;
    }

    struct Card {
        const char* button;
        const char* label;
        const char* area;
        KitInputs::Field field;
        void (KitForm::*click)();
        QRect place;
    };
    static const Card kCards[] = {
        {"Cde_Ficheautomate", "Fiche Automate", "emu_ficheAutomate", KitInputs::FicheAutomate,
         &KitForm::Cde_Ficheautomate_Click, QRect(16, 546, 110, 24)},
        {"Cde_fichePreview", "Fiche Preview", "emu_fichePreview", KitInputs::FichePreview,
         &KitForm::Cde_fichePreview_Click, QRect(262, 546, 110, 24)},
        {"Cde_ResultPreview", "Resultat Preview", "emu_resultPreview", KitInputs::ResultPreview,
         &KitForm::Cde_ResultPreview_Click, QRect(16, 574, 110, 24)},
    };
    for (const Card& f : kCards) {
        QPushButton* b = button(QString::fromLatin1(f.button), QString::fromLatin1(f.label), m_background, f.place);
        // QRect::right() is the last pixel inside the button: 16 + 110 - 1 = 125 for the first
        // card, so its box starts at 131 and ends at 248, clear of the second button at 262.
        QLineEdit* e = textZone(QString::fromLatin1(f.area), m_background,
                                 QRect(f.place.right() + 6, f.place.top(), 118, f.place.height()));
        e->setText(s.field(f.field));
        const KitInputs::Field field = f.field;
        connect(e, &QLineEdit::textChanged, this, [&s, field](const QString& text) { s.setField(field, text); });
        const auto click = f.click;
        connect(b, &QPushButton::clicked, this, [this, click] { (m_kit.form().*click)(); });
    }
}

void Kit::buildTraces()
{
    static constexpr const char* kNames[] = {"TraceInfoVYL", "TraceVYLInfo"};
    static constexpr const char* kHeaders[] = {"Interface  Informatique ==> VYL", "Interface VYL ==> Informatique"};
    static constexpr int kTops[] = {8, 266};
    // i is the index of the widget and also the KitTraces::List value, so the tables above must
    // keep the enum's order.
    for (int i = 0; i < 2; ++i) {
        // Placed past the background's right edge: a window only as wide as the background cuts
        // the trace half off without hiding any widget.
        tag(QString::fromLatin1(kHeaders[i]), this, QRect(px(KitForm::kWidthWithoutTraces) + 8, kTops[i], 430, 18));
        auto* l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(kNames[i]));
        l->setGeometry(px(KitForm::kWidthWithoutTraces) + 8, kTops[i] + 20, 432, 230);
        l->setUniformItemSizes(true);
        m_lists[i] = l;
        const auto list = static_cast<KitTraces::List>(i);
        for (const QString& line : m_kit.traces().lines(list))
            addTrace(i, line);
    }
    connect(&m_kit.traces(), &KitTraces::lineAdded, this,
            [this](KitTraces::List list, const QString& line) { addTrace(list, line); });
    connect(&m_kit.traces(), &KitTraces::cleared, this, [this](KitTraces::List list) { m_lists[list]->clear(); });
}

void Kit::addTrace(int list, const QString& line)
{
    QListWidget* l = m_lists[list];
    l->addItem(line);
    // Drops the oldest lines from the top, so the widget keeps at most kLinesMax. takeItem() hands
    // the item over to the caller, which has to delete it.
    while (l->count() > KitTraces::kLinesMax)
        delete l->takeItem(0);
    l->scrollToBottom();
}

void Kit::refresh()
{
    const KitView& view = m_kit.view();
    const KitInputs& inputs = m_kit.inputs();
    const KitForm& form = m_kit.form();
    for (int i = 1; i <= KitData::kPhoneCount; ++i) {
        m_phones[i]->setToolTip(view.toolTipText(i));
        // The picture reads its line's state when it paints, so a repaint is enough to change its
        // colour.
        m_phones[i]->update();
        showText(m_phoneNumbers[i], inputs.Tel(i));
    }
    showText(m_sdaTel, inputs.SDATel());
    m_comExt->setVisible(view.CdeComExt());
    m_consult->setVisible(view.CdeConsult());
    m_transfertAppel->setVisible(view.CdeTransfertAppel());
    m_trfData->setVisible(view.CdeTrfData());
    m_labTrfData->setText(view.LabTrfData());
    m_pabxNortel->setChecked(form.PabxNortel());
    m_frameAcd->setVisible(form.frameAcdVisible());
    m_traceVyl->setToolTip(form.tracesToolTip());
    m_background->update();
    const QSize size(px(form.widthTwips()), px(form.heightTwips()));
    // Stopping here when the size is unchanged also leaves the window where the user dragged it,
    // even partly off the screen.
    if (size == this->size())
        return;
    setFixedSize(size);
    if (isVisible())
        keepOnScreen();
}

void Kit::keepOnScreen()
{
    // Widened where it stands, the trace half would leave the screen at its right edge.
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    // Includes the title bar and borders, as move() also places the frame and not the inner area.
    const QRect frame = frameGeometry();
    // right() and bottom() are the last pixels inside, hence the + 1. With an area from 0 to 1919,
    // a 600-wide frame at 1500 moves to 1920 - 600 = 1320. The outer max wins when the frame is
    // larger than the area, which keeps its top-left corner visible.
    const QPoint place(std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width())),
                       std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height())));
    if (place != frame.topLeft())
        move(place);
}

void Kit::closeEvent(QCloseEvent* event)
{
    // The kit stays for the life of the program.
    event->ignore();
}

} // namespace dalvora::appinterface
