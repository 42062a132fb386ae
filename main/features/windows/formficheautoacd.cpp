/*
 * Shows the state of a CampaignCard and an InfoNotice in three top-level windows and sends the
 * user's input back to them. Clicks and typed text go to the logic, and the logic's change signals
 * come back to refill the widgets and to show or hide the window. The widgets do not exist until
 * build() has run, so the refresh handlers check isBuilt() before touching them. Changes signalled
 * earlier are not lost, because build() ends up reading the current state from the logic itself.
 */
#include "features/windows/formficheautoacd.h"

#include "features/campaigncard.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace dalvora::features {

namespace {

// The parent owns the button through Qt's object tree, so the windows keep plain pointers and
// delete nothing.
QPushButton* button(QWidget* parent, const char* name, const QString& text)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(QString::fromUtf8(name));
    return b;
}

// show() leaves an already visible window where it is in the stacking order, so raise() follows to
// bring it in front of the others on every refresh.
void showOnTop(QWidget* w, bool visible)
{
    if (!visible) {
        w->hide();
        return;
    }
    w->show();
    w->raise();
}

} // namespace

// The captions are read here because the texts object is not kept, while build() needs them later.
// The window does not show itself at this point: its visibility is first read from the logic on
// the next changed signal.
FormFicheAutoAcd::FormFicheAutoAcd(CampaignCard& logic, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Window), m_logic(logic), m_acceptText(texts.ReadString(textids::kAccept)),
      m_abortText(texts.ReadString(textids::kAbort)), m_rescheduleText(texts.ReadString(textids::kReschedule))
{
    setObjectName(QStringLiteral("FormFicheAutoAcd"));
    setWindowTitle(texts.ReadString(textids::kCampaignCard));
    resize(420, 320);
    connect(&m_logic, &CampaignCard::changed, this, &FormFicheAutoAcd::refreshEntry);
}

void FormFicheAutoAcd::build()
{
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("ListViewFiche"));
    m_list->setHeaderLabels({QStringLiteral("Champ"), QStringLiteral("Valeur")});
    // The rows are flat, so the space for expand arrows is dropped.
    m_list->setRootIsDecorated(false);
    m_accept = button(this, "CdeAccepterAppel", m_acceptText);
    m_abort = button(this, "CdeAbortAppel", m_abortText);
    m_reschedule = button(this, "CdeRelanceAppel", m_rescheduleText);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_accept);
    buttons->addWidget(m_abort);
    buttons->addWidget(m_reschedule);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    // A click changes nothing in this window directly. The logic handles it, and the result
    // arrives through refreshEntry().
    connect(m_accept, &QPushButton::clicked, &m_logic, &CampaignCard::CdeAccepterAppel_Click);
    connect(m_abort, &QPushButton::clicked, &m_logic, &CampaignCard::CdeAbortAppel_Click);
    connect(m_reschedule, &QPushButton::clicked, &m_logic, &CampaignCard::CdeRelanceAppel_Click);
    fill();
}

// An empty caption leaves the title as it is, so the dictionary title from the constructor stays
// until the logic has a caption of its own.
void FormFicheAutoAcd::refreshEntry()
{
    if (!m_logic.caption().isEmpty())
        setWindowTitle(m_logic.caption());
    // Unbuilt, the card fills itself from the logic when built.
    if (isBuilt())
        fill();
    // Visibility comes last, so a card that is already built holds the new rows before it appears.
    showOnTop(this, m_logic.isVisible());
}

// Needs the widgets from build(). The list is emptied and rebuilt whole, so a selection in it does
// not survive a refresh. The abort button has no state here and keeps the one it was created with.
void FormFicheAutoAcd::fill()
{
    m_list->clear();
    for (const auto& [label, value] : m_logic.rows())
        m_list->addTopLevelItem(new QTreeWidgetItem({label, value}));
    m_accept->setEnabled(m_logic.acceptEnabled());
    m_reschedule->setEnabled(m_logic.rescheduleEnabled());
}

// Ignoring the event keeps Qt from hiding the window. The logic is told instead, and the window
// goes when a changed signal finds isVisible() false.
void FormFicheAutoAcd::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_logic.close();
}

// Unlike the campaign card, this window calls refreshEntry() once at the end, so a reschedule
// already open in the logic is shown at once.
FormRelanceAutoAcd::FormRelanceAutoAcd(CampaignCard& logic, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Window), m_logic(logic), m_okText(texts.ReadString(textids::kOK)),
      m_cancelText(texts.ReadString(textids::kCancel)), m_startText(texts.ReadString(textids::kStartOfRange)),
      m_endText(texts.ReadString(textids::kEndOfRange))
{
    setObjectName(QStringLiteral("FormRelanceAutoAcd"));
    setWindowTitle(texts.ReadString(textids::kRescheduleCall));
    connect(&m_logic, &CampaignCard::rescheduleChanged, this, &FormRelanceAutoAcd::refreshEntry);
    connect(&m_logic, &CampaignCard::focusRequested, this, [this](CampaignCard::Field c) {
        // Turns the field into an index into m_boxes: Heuredeb gives 0 and the next three enum
        // values give 1 to 3. The enum must keep these four together and in the order of the
        // boxes; other fields fall outside 0 to 3 and are ignored.
        const int i = int(c) - int(CampaignCard::Field::Heuredeb);
        if (i >= 0 && i < 4) {
            // Focus may be requested before the first show, when the m_boxes pointers are still
            // null.
            ensureBuilt();
            m_boxes[i]->setFocus();
        }
    });
    refreshEntry();
}

void FormRelanceAutoAcd::build()
{
    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("Calendar"));
    m_ok = button(this, "CdeOk", m_okText);
    m_cancel = button(this, "CdeAnnuler", m_cancelText);
    auto* ranges = new QHBoxLayout;
    // The two calls fill m_boxes 0 and 1, then 2 and 3. Both must run before fill(), which uses
    // all four.
    ranges->addWidget(range(m_startText, 0));
    ranges->addWidget(range(m_endText, 2));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_calendar);
    layout->addLayout(ranges);
    layout->addLayout(buttons);
    // Picking a day moves the focus to the Ok button, so the space bar can confirm straight away.
    connect(m_calendar, &QCalendarWidget::clicked, this, [this](QDate day) {
        m_logic.setCalendar(day);
        m_ok->setFocus();
    });
    connect(m_ok, &QPushButton::clicked, &m_logic, &CampaignCard::CdeOk_Click);
    connect(m_cancel, &QPushButton::clicked, &m_logic, &CampaignCard::CdeAnnuler_Click);
    fill();
}

// Builds one hour and minute pair with its spin buttons. The argument first is the index of the
// hour box, 0 for the start and 2 for the end; with 2 the loop makes boxes 2 and 3, HeureFin and
// MinuteFin.
QWidget* FormRelanceAutoAcd::range(const QString& title, int first)
{
    static constexpr const char* kNames[] = {"Heuredeb", "MinuteDeb", "HeureFin", "MinuteFin"};
    auto* frame = new QGroupBox(title, this);
    frame->setObjectName(first == 0 ? QStringLiteral("FrameDebPlage") : QStringLiteral("FrameFinPlage"));
    auto* row = new QHBoxLayout(frame);
    for (int i = first; i < first + 2; ++i) {
        const auto fieldText = CampaignCard::Field(int(CampaignCard::Field::Heuredeb) + i);
        // Even indexes are hours and odd ones minutes.
        const int max = i % 2 == 0 ? 23 : 59;
        auto* box = new QLineEdit(frame);
        box->setObjectName(QString::fromUtf8(kNames[i]));
        box->setMaximumWidth(40);
        m_boxes[i] = box;
        // textEdited fires for the user's typing but not for setText(), so fill() can write to the
        // box without calling setField() again.
        connect(box, &QLineEdit::textEdited, &m_logic, [this, fieldText](const QString& t) { m_logic.setField(fieldText, t); });
        // The spin buttons step within the box's range.
        auto* spin = new QVBoxLayout;
        spin->setSpacing(0);
        for (const int step : {1, -1}) {
            auto* b = new QToolButton(frame);
            b->setObjectName(QString::fromUtf8(kNames[i]) + (step > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
            b->setText(step > 0 ? QStringLiteral("\u25B4") : QStringLiteral("\u25BE"));
            b->setFixedSize(16, 12);
            connect(b, &QToolButton::clicked, &m_logic, [this, fieldText, step, max] {
                // Stepping stops at the limits and carries nothing over: 59 minutes plus 1 is
                // clamped back to 59 and the hour stays. Empty or non-numeric text counts as 0, so
                // Up gives 01 and Down gives 00.
                const int v = std::clamp(m_logic.fieldText(fieldText).toInt() + step, 0, max);
                // Pads to two digits, so 7 stepped up becomes 08. The box itself is not written
                // here; it takes its text from the logic in fill().
                m_logic.setField(fieldText, QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')));
            });
            spin->addWidget(b);
        }
        row->addWidget(box);
        row->addLayout(spin);
        if (i == first)
            row->addWidget(new QLabel(QStringLiteral("H"), frame));
    }
    return frame;
}

void FormRelanceAutoAcd::refreshEntry()
{
    // Unbuilt, a hidden window has nothing to show yet: it fills itself when built.
    if (isBuilt())
        fill();
    showOnTop(this, m_logic.rescheduleVisible());
}

// Copies the date and the four texts from the logic; build() must have run.
void FormRelanceAutoAcd::fill()
{
    {
        // Setting the date from code makes the calendar emit its own change signals. They are held
        // back for this one call, so that a refresh does not pass for a user's choice.
        const QSignalBlocker block(m_calendar);
        m_calendar->setSelectedDate(m_logic.Calendar());
    }
    for (int i = 0; i < 4; ++i) {
        const QString t = m_logic.fieldText(CampaignCard::Field(int(CampaignCard::Field::Heuredeb) + i));
        // setText() moves the cursor to the end, so a box that already holds the right text is
        // left alone. Otherwise a refresh during typing would disturb the user.
        if (m_boxes[i]->text() != t)
            m_boxes[i]->setText(t);
    }
}

// As on the campaign card, the logic decides: the window hides once rescheduleVisible() turns
// false.
void FormRelanceAutoAcd::closeEvent(QCloseEvent* event)
{
    event->ignore();
    m_logic.closeReschedule();
}

FormInfo::FormInfo(InfoNotice& logic, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_logic(logic)
{
    setObjectName(QStringLiteral("FormInfo"));
    foundation::showWithoutFocus(*this);
    resize(320, 120);
    // m_text is null until build() has run, and build() reads the current notice itself, so an
    // early change needs no more than the show.
    connect(&m_logic, &InfoNotice::changed, this, [this] {
        if (isBuilt())
            m_text->setText(m_logic.InfoCommentaire());
        showOnTop(this, m_logic.isVisible());
    });
}

void FormInfo::build()
{
    m_text = new QLabel(this);
    m_text->setObjectName(QStringLiteral("InfoCommentaire"));
    // Markup characters in the notice appear as typed instead of being read as rich text.
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setText(m_logic.InfoCommentaire());
    m_ok = button(this, "CdeOk", QStringLiteral("&Ok"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    connect(m_ok, &QPushButton::clicked, &m_logic, &InfoNotice::CdeOk_Click);
}

} // namespace dalvora::features
