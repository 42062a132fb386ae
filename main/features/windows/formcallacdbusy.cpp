/*
 * Shows the state of a CallAcdBusy object and passes the user's input back to it. The widgets are
 * made only when the window first has to appear; until then just the captions are held. User edits
 * go straight to the logic object, and its changed signal leads to refreshEntry(), which copies
 * the whole state back into the widgets and shows or hides the window. Signals are blocked where
 * that copying would otherwise come back as input.
 */
#include "features/windows/formcallacdbusy.h"

#include "features/callacdbusy.h"
#include "features/windows/parkcardwindow.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace dalvora::features {

namespace {

// In twips, like the other rectangles here; px() turns them into pixels.
constexpr QSize kSize{5730, 3120};

int px(int twips) { return ParkCardWindow::px(twips); }
QRect px(const QRect& twips) { return ParkCardWindow::px(twips); }

// Makes a wrapping label at a place given in twips. The parent owns it, so callers may ignore the
// returned pointer.
QLabel* content(QWidget* parent, const char* name, const QRect& twips, const QString& text)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromUtf8(name));
    l->setWordWrap(true);
    l->setGeometry(px(twips));
    return l;
}

// Returns the widget with its own type, so that it can be created, named, placed and stored in one
// statement.
template <typename T>
T* place(T* w, const char* name, const QRect& twips)
{
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(px(twips));
    return w;
}

} // namespace

// The captions are read now because build() runs later and is not given the texts. The
// initialisers must keep the order in which Captions declares its fields.
FormCallACDBusy::FormCallACDBusy(CallAcdBusy& logic, const foundation::Texts& t)
    : BuiltWhenShown(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_logic(logic),
      m_captions{.comments = t.ReadString(textids::kCommentForGroup),
                 .telephone = t.ReadString(textids::kNumberToCallBack),
                 .data = t.ReadString(textids::kCallData),
                 .ok = t.ReadString(textids::kOK),
                 .cancel = t.ReadString(textids::kCancel),
                 .question1 = t.ReadString(textids::kTransferCallerToSkillGroup),
                 .question2 = t.ReadString(textids::kNotifySkillGroupOfThis),
                 .apply = t.ReadString(textids::kBusyGroupApply)}
{
    setObjectName(QStringLiteral("FormCallACDBusy"));
    foundation::showWithoutFocus(*this);
    setFixedSize(px(kSize.width()), px(kSize.height()));
    connect(&m_logic, &CallAcdBusy::changed, this, &FormCallACDBusy::refreshEntry);
    // Takes over the current state at once. If the logic object is already visible, the window is
    // built and shown from here.
    refreshEntry();
}

// Creates and wires the widgets but puts none of the logic's values in them; refreshEntry() does
// that right after ensureBuilt().
void FormCallACDBusy::build()
{
    const Captions& t = m_captions;
    content(this, "Lab_Comments", {60, 60, 5565, 285}, t.comments);
    m_commentBox = place(new QPlainTextEdit(this), "Comment_Txt", {60, 360, 5565, 1515});
    content(this, "Lab_Telephone", {90, 1980, 1935, 255}, t.telephone);
    m_telephone = place(new QLineEdit(this), "Telephone_Txt", {2100, 1920, 3525, 345});
    m_telephone->setMaxLength(CallAcdBusy::kMaxText);
    m_labCti = content(this, "Lab_cti", {90, 2340, 1935, 285}, t.data);
    m_data = place(new QLineEdit(this), "Associate_Data", {2100, 2280, 3525, 345});
    m_data->setMaxLength(CallAcdBusy::kMaxText);
    m_ok = place(new QPushButton(t.ok, this), "Cde_Ok", {270, 2730, 945, 315});
    m_cancel = place(new QPushButton(t.cancel, this), "Cde_Annuler", {4470, 2730, 945, 315});

    // Laid over the whole form, so that it hides it while it shows.
    m_frame = place(new QFrame(this), "FrameForV7", {0, 0, kSize.width(), kSize.height()});
    // The frame is created after the form's other widgets and so lies above them. A child widget
    // paints no background by default, so without this the form would show through between the
    // questions.
    m_frame->setAutoFillBackground(true);
    // The questions get two lines, centred on their designed line, for the longer translations.
    content(m_frame, "Lab_Question1", {360, 490, 4335, 570}, t.question1);
    m_transferOption = place(new QRadioButton(m_frame), "Option1(0)", {5130, 660, 255, 195});
    content(m_frame, "Lab_Question2", {360, 1060, 4335, 570}, t.question2);
    m_callBack = place(new QRadioButton(m_frame), "Option1(1)", {5130, 1230, 255, 195});
    m_applyButton = place(new QPushButton(t.apply, m_frame), "Cde_Appliquer", {4140, 2520, 1245, 345});

    connect(m_commentBox, &QPlainTextEdit::textChanged, this, [this] {
        // Cuts a comment that has grown too long, by typing or by pasting, back to its first
        // kMaxComment characters before the logic sees it.
        if (m_commentBox->toPlainText().size() > CallAcdBusy::kMaxComment) {
            // Without the blocker, setPlainText() would emit textChanged and enter this handler
            // again.
            const QSignalBlocker blocker(m_commentBox);
            m_commentBox->setPlainText(m_commentBox->toPlainText().left(CallAcdBusy::kMaxComment));
        }
        m_logic.setComment_Txt(m_commentBox->toPlainText());
    });
    // textEdited fires for user input only, so the setText() calls in refreshEntry() are not sent
    // back to the logic.
    connect(m_telephone, &QLineEdit::textEdited, &m_logic, &CallAcdBusy::setTelephone_Txt);
    connect(m_data, &QLineEdit::textEdited, &m_logic, &CallAcdBusy::setAssociate_Data);
    // One connection covers both options: they share a parent and exclude each other, so choosing
    // the call-back unchecks this button and reports false.
    connect(m_transferOption, &QRadioButton::toggled, &m_logic, &CallAcdBusy::setTransfer);
    connect(m_applyButton, &QPushButton::clicked, &m_logic, &CallAcdBusy::Cde_Appliquer_Click);
    connect(m_ok, &QPushButton::clicked, &m_logic, &CallAcdBusy::Cde_Ok_Click);
    connect(m_cancel, &QPushButton::clicked, &m_logic, &CallAcdBusy::Cde_Annuler_Click);
}

void FormCallACDBusy::refreshEntry()
{
    // Leaves before ensureBuilt(), so a window that never has to appear is never built.
    if (!m_logic.visible()) {
        hide();
        return;
    }
    setWindowTitle(m_logic.caption());
    // Shown, the window is built first.
    ensureBuilt();
    // Unlike textEdited, textChanged and toggled also fire on changes made by the program, so
    // these two widgets must be silenced while they are filled.
    const QSignalBlocker b1(m_commentBox), b2(m_transferOption);
    // Replacing the text resets the cursor and the undo history, so it is done only when the text
    // really differs, not after each key the user types.
    if (m_commentBox->toPlainText() != m_logic.Comment_Txt())
        m_commentBox->setPlainText(m_logic.Comment_Txt());
    m_telephone->setText(m_logic.Telephone_Txt());
    m_data->setText(m_logic.Associate_Data());
    m_labCti->setVisible(m_logic.dataVisible());
    m_data->setVisible(m_logic.dataVisible());
    m_transferOption->setChecked(m_logic.transfer());
    // Both buttons have to be set: Qt refuses to uncheck the checked button of an exclusive pair,
    // so the transfer option goes off only when this one is checked.
    m_callBack->setChecked(!m_logic.transfer());
    m_frame->setVisible(m_logic.FrameForV7());
    // Placed and raised only when it comes up, so a later change does not move a window the user
    // has dragged elsewhere.
    if (!isVisible()) {
        foundation::moveOntoAScreen(*this, platform::twipsToPixels(m_logic.position(), platform::kDpiReference));
        show();
        raise();
    }
}

void FormCallACDBusy::closeEvent(QCloseEvent* event)
{
    // The close is refused and handled as Cancel, so the window hides only when the logic reports
    // itself as no longer visible.
    event->ignore();
    m_logic.Cde_Annuler_Click();
}

} // namespace dalvora::features
