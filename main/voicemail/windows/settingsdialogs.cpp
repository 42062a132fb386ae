/*
 * Holds the windows of the mailbox settings: a waiting note, the change of code, the call-out
 * settings and the main settings dialog. MailboxSettings keeps the values and says which window is
 * open; its signals make each window show, hide or fill itself. What the user typed goes back only
 * on OK, as one set of values. Cancel and Escape in the three dialogs are passed to
 * MailboxSettings too, and the window hides when its signal comes back. Fields are filled on
 * opening and not at each signal, so typing in progress survives.
 */
#include "voicemail/windows/settingsdialogs.h"

#include "voicemail/mailboxsettings.h"
#include "foundation/texts.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace dalvora::voicemail {

namespace {

// The longest value a settings record carries: its length has two digits.
constexpr int kMaxLength = 99;

// Makes a line edit limited in length and, where a pattern is given, in the characters that can be
// typed. The validator matches the whole text, so "[0-9]*" takes digits or nothing at all. Without
// a pattern any character goes in. The edit owns the validator.
QLineEdit* mailboxNumber(QWidget* parent, const QString& nameText, int length, const char* allowed = nullptr)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(nameText);
    e->setMaxLength(length);
    if (allowed)
        e->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(allowed)), e));
    return e;
}

QPushButton* toolButton(QWidget* parent, const QString& nameText, const QString& textProtocol)
{
    auto* b = new QPushButton(textProtocol, parent);
    b->setObjectName(nameText);
    return b;
}

// Acts only when the wanted state differs from the present one, so a repeated signal does not
// raise an open dialog again. hide() does not run reject(), so a close ordered by the logic is not
// sent back to it as a cancel.
void showWindow(QDialog& d, bool visible)
{
    if (visible && !d.isVisible()) {
        d.show();
        d.raise();
    } else if (!visible && d.isVisible()) {
        d.hide();
    }
}

} // namespace

// --- Waitfrm ---

MailboxWait::MailboxWait(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_c(c), m_texts(texts)
{
    setObjectName(QStringLiteral("Waitfrm"));
    setStyleSheet(QStringLiteral("QDialog { background: #f4f6f8; border: 2px solid #5a7fa8; }"));
    // Shares its signal with the main settings dialog but looks only at awaiting(), so the note
    // goes up and down with the reading of the settings.
    connect(&m_c, &MailboxSettings::parametersChanged, this, [this] { showWindow(*this, m_c.awaiting()); });
}

void MailboxWait::build()
{
    auto* info = new QLabel(m_texts.ReadString(textids::kReadingMailboxSettings), this);
    info->setObjectName(QStringLiteral("Info"));
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(18, 14, 18, 14);
    l->addWidget(info);
}

// --- MotPasse ---

MotPasseDialog::MotPasseDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent), m_c(c), m_texts(texts)
{
    setObjectName(QStringLiteral("MotPasse"));
    setModal(false);
    setWindowTitle(texts.ReadString(textids::kChangeOfCode));
    connect(&m_c, &MailboxSettings::codeChanged, this, &MotPasseDialog::display);
}

void MotPasseDialog::build()
{
    const foundation::Texts& texts = m_texts;
    // The three fields allow the same input, up to five digits, so the confirmation can hold
    // whatever the new code can.
    m_current = mailboxNumber(this, QStringLiteral("Text1"), 5, "[0-9]*");
    m_new = mailboxNumber(this, QStringLiteral("Text2"), 5, "[0-9]*");
    m_confirmation = mailboxNumber(this, QStringLiteral("Text3"), 5, "[0-9]*");
    m_ok = toolButton(this, QStringLiteral("CdeOk"), texts.ReadString(textids::kOK));
    for (QLineEdit* e : {m_current, m_new, m_confirmation})
        e->setEchoMode(QLineEdit::Password);
    auto* cancel = toolButton(this, QStringLiteral("CdeAnnuler"), texts.ReadString(textids::kClose));
    auto* f = new QFormLayout;
    f->addRow(texts.ReadString(textids::kCurrentCode), m_current);
    f->addRow(texts.ReadString(textids::kNewCode), m_new);
    f->addRow(texts.ReadString(textids::kConfirmation), m_confirmation);
    auto* bottomEdge = new QHBoxLayout;
    bottomEdge->addStretch();
    bottomEdge->addWidget(m_ok);
    bottomEdge->addWidget(cancel);
    auto* l = new QVBoxLayout(this);
    l->addLayout(f);
    l->addLayout(bottomEdge);
    // Only a confirmation that differs is answered here, by putting the cursor back in that field.
    // After other results nothing is done at this point: the window stays or goes as codeChanged
    // and codeOpen() say.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (m_c.changeCode(m_current->text(), m_new->text(), m_confirmation->text()) ==
            MailboxSettings::CodeResult::ConfirmationDiffers)
            m_confirmation->setFocus();
    });
    connect(cancel, &QPushButton::clicked, &m_c, &MailboxSettings::closeCode);
}

// Escape and the title bar take the same way as the close button. The window hides in display(),
// which also empties the fields.
void MotPasseDialog::reject() { m_c.closeCode(); }

void MotPasseDialog::display()
{
    // Before build() the three pointers are null, hence the isBuilt() test. The fields are emptied
    // before the window is hidden.
    if (!m_c.codeOpen() && isBuilt()) {
        // The code typed never stays in a closed window.
        for (QLineEdit* e : {m_current, m_new, m_confirmation})
            e->clear();
    }
    showWindow(*this, m_c.codeOpen());
}

// --- ConfAppel ---

ConfAppelDialog::ConfAppelDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent), m_c(c), m_texts(texts)
{
    setObjectName(QStringLiteral("ConfAppel"));
    setModal(false);
    setWindowTitle(texts.ReadString(textids::kMessageCallOut));
    connect(&m_c, &MailboxSettings::callsChanged, this, &ConfAppelDialog::display);
}

void ConfAppelDialog::build()
{
    const foundation::Texts& texts = m_texts;
    m_count = mailboxNumber(this, QStringLiteral("NbAppel"), 2);
    m_frequency = mailboxNumber(this, QStringLiteral("FreAppel"), 3);
    m_urgent = new QCheckBox(this);
    m_extension = mailboxNumber(this, QStringLiteral("NumPoste"), kMaxLength);
    m_ok = toolButton(this, QStringLiteral("CdeOk"), texts.ReadString(textids::kMailboxSettingsOK));
    auto* timeWindowsBox = new QGroupBox(texts.ReadString(textids::kTimeWindows), this);
    timeWindowsBox->setObjectName(QStringLiteral("FrameHoraire"));
    auto* g = new QGridLayout(timeWindowsBox);
    // The headings must follow the order of the columns filled below: on, number, start, end.
    const int headers[] = {textids::kTimeWindowOn, textids::kNumberToCall, textids::kTimeWindowStart, textids::kTimeWindowEnd};
    for (int col = 0; col < 4; ++col) {
        auto* label = new QLabel(texts.ReadString(headers[col]), timeWindowsBox);
        label->setObjectName(QStringLiteral("Label_%1").arg(col));
        g->addWidget(label, 0, col);
    }
    // Time windows count from 1, which is also their grid row, as row 0 has the headings. Each has
    // two time fields, the start at 2k - 1 and the end at 2k: window 3 uses heure_5 and heure_6.
    // populate() and validate() rely on the same numbering.
    for (int k = 1; k <= 4; ++k) {
        auto* active = new QCheckBox(timeWindowsBox);
        active->setObjectName(QStringLiteral("SelectHeure_%1").arg(k));
        m_enabled[std::size_t(k)] = active;
        m_numbers[std::size_t(k)] = mailboxNumber(timeWindowsBox, QStringLiteral("numero_%1").arg(k), kMaxLength, "[0-9]*");
        // Five characters are enough for a time such as 23:59. The pattern limits only the
        // characters, so a text like 9:::: can still be typed and reaches validateCalls() as it
        // is.
        for (int i : {2 * k - 1, 2 * k})
            m_hours[std::size_t(i)] = mailboxNumber(timeWindowsBox, QStringLiteral("heure_%1").arg(i), 5, "[0-9:]*");
        g->addWidget(active, k, 0);
        g->addWidget(m_numbers[std::size_t(k)], k, 1);
        g->addWidget(m_hours[std::size_t(2 * k - 1)], k, 2);
        g->addWidget(m_hours[std::size_t(2 * k)], k, 3);
    }
    auto* callInfo = new QGroupBox(texts.ReadString(textids::kMailboxCalls), this);
    callInfo->setObjectName(QStringLiteral("FrameAppel"));
    auto* fa = new QFormLayout(callInfo);
    fa->addRow(texts.ReadString(textids::kNumberOfCalls), m_count);
    fa->addRow(texts.ReadString(textids::kCallFrequencyMin), m_frequency);
    auto* urgent = new QGroupBox(QStringLiteral("Messages urgents"), this);
    urgent->setObjectName(QStringLiteral("Frame2"));
    m_urgent->setObjectName(QStringLiteral("ActDif"));
    auto* fu = new QHBoxLayout(urgent);
    fu->addWidget(m_urgent);
    fu->addWidget(m_extension, 1);
    auto* help = toolButton(this, QStringLiteral("CdeAide"), texts.ReadString(textids::kMailboxSettingsHelp));
    auto* cancel = toolButton(this, QStringLiteral("CdeAnnuler"), texts.ReadString(textids::kMailboxSettingsCancel));
    auto* bottomEdge = new QHBoxLayout;
    bottomEdge->addWidget(help);
    bottomEdge->addStretch();
    bottomEdge->addWidget(m_ok);
    bottomEdge->addWidget(cancel);
    auto* l = new QVBoxLayout(this);
    l->addWidget(timeWindowsBox);
    auto* middle = new QHBoxLayout;
    middle->addWidget(callInfo);
    middle->addWidget(urgent);
    l->addLayout(middle);
    l->addLayout(bottomEdge);
    connect(m_ok, &QPushButton::clicked, this, &ConfAppelDialog::validate);
    // Goes through reject(), so the button, Escape and the title bar all restore the fields in the
    // same way.
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(help, &QPushButton::clicked, this, [this] {
        QString prompt;
        // Each line ends with a line break, the last one included. The texts are read at the click
        // and not when the dialog is built.
        for (int t : {textids::kUpToFourTimeWindows, textids::kEachWithItsNumberTo, textids::kActiveWindowsMustNotOverlap, textids::kTimesAreWrittenHhMm})
            prompt += m_texts.ReadString(t) + QStringLiteral("\r\n");
        m_c.showCallHelp(prompt, m_texts.ReadString(textids::kCallOut));
    });
}

void ConfAppelDialog::reject()
{
    // The fields get the stored values back before the logic is told, so rejected input is gone
    // whatever cancelCalls() sets off.
    populate();
    m_c.cancelCalls();
}

// Copies the logic's values into the fields and overwrites what is there, so it must not run while
// the user is typing. The ranges count from 0 and the widgets from 1: ranges[0] goes to number 1
// and to times 1 and 2.
void ConfAppelDialog::populate()
{
    // display() can come here for a dialog that has not been shown yet, and its fields must exist
    // before they are filled.
    ensureBuilt();
    const MailboxSettings::Calls a = m_c.callList();
    for (int k = 1; k <= 4; ++k) {
        const MailboxSettings::TimeWindow& p = a.ranges[std::size_t(k - 1)];
        m_enabled[std::size_t(k)]->setChecked(p.active);
        m_numbers[std::size_t(k)]->setText(p.numberValue);
        m_hours[std::size_t(2 * k - 1)]->setText(p.beginning);
        m_hours[std::size_t(2 * k)]->setText(p.finish);
    }
    m_count->setText(a.count);
    m_frequency->setText(a.frequency);
    m_urgent->setChecked(a.urgent);
    m_extension->setText(a.station);
}

void ConfAppelDialog::display()
{
    // Filled from the logic when it comes up: a dialog never shown has nothing to follow.
    if (!m_c.callsVisible() && !isBuilt())
        return;
    // A dialog already on screen is not filled again, so a change signalled while it is open
    // leaves the user's input alone. The filling comes before the showing, so old values don't
    // appear first.
    if (!isVisible())
        populate();
    showWindow(*this, m_c.callsVisible());
}

// Gathers all fields into one Calls value and lets the logic judge it. It does not close the
// dialog; that happens in display() when callsVisible() turns false.
void ConfAppelDialog::validate()
{
    MailboxSettings::Calls a;
    // The braces fill a time window by position, so the order active, number, start, end must
    // match the struct. Both times are strings, and swapping them would still compile.
    for (int k = 1; k <= 4; ++k)
        a.ranges[std::size_t(k - 1)] = {m_enabled[std::size_t(k)]->isChecked(), m_numbers[std::size_t(k)]->text(),
                                        m_hours[std::size_t(2 * k - 1)]->text(), m_hours[std::size_t(2 * k)]->text()};
    a.count = m_count->text();
    a.frequency = m_frequency->text();
    a.urgent = m_urgent->isChecked();
    a.station = m_extension->text();
    // A refusal names a time window, counted from 1, and which of its times is wrong. For window 3
    // the start gives 2 * 3 - 1 = 5 and the end 6, the indexes of its two fields, and the cursor
    // goes there.
    if (const auto refusal = m_c.validateCalls(a))
        m_hours[std::size_t(2 * refusal->range - (refusal->beginning ? 1 : 0))]->setFocus();
}

// --- ConfBV ---

ConfBVDialog::ConfBVDialog(MailboxSettings& c, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent), m_c(c), m_texts(texts)
{
    setObjectName(QStringLiteral("ConfBV"));
    setModal(false);
    connect(&m_c, &MailboxSettings::parametersChanged, this, &ConfBVDialog::display);
    // A dialog built later takes the code's stars from its load.
    connect(&m_c, &MailboxSettings::codeChanged, this, [this] {
        if (m_c.parametersOpen() && isBuilt())
            m_fields[0]->setText(QString(m_c.codePresent() ? 5 : 0, QLatin1Char('*')));
    });
}

void ConfBVDialog::build()
{
    const foundation::Texts& texts = m_texts;
    m_ok = toolButton(this, QStringLiteral("CdeOk"), texts.ReadString(textids::kMailboxSettingsOK));
    m_call = toolButton(this, QStringLiteral("CdeAppel"), texts.ReadString(textids::kCallOutButton));
    m_code = toolButton(this, QStringLiteral("CdeCodeSecret"), QStringLiteral("..."));
    // The indexes follow the object names and have gaps: no field 3 is made, and no label 6 or 7.
    // Code that walks these arrays by index must skip those slots.
    m_fields[0] = mailboxNumber(this, QStringLiteral("champ_0"), 5);
    m_fields[0]->setEchoMode(QLineEdit::Password);
    // The code can't be typed here; the "..." button beside the field opens the change of code
    // through openCode().
    m_fields[0]->setReadOnly(true);
    m_fields[1] = mailboxNumber(this, QStringLiteral("champ_1"), 30);
    m_fields[2] = mailboxNumber(this, QStringLiteral("champ_2"), 30);
    m_fields[4] = mailboxNumber(this, QStringLiteral("champ_4"), kMaxLength, "[0-9]*");
    for (int i = 0; i < 3; ++i) {
        m_boxes[std::size_t(i)] = new QCheckBox(this);
        m_boxes[std::size_t(i)]->setObjectName(QStringLiteral("ChampB_%1").arg(i));
    }
    for (int i : {0, 1, 2, 3, 4, 5, 8}) {
        m_labels[std::size_t(i)] = new QLabel(this);
        m_labels[std::size_t(i)]->setObjectName(QStringLiteral("Label_%1").arg(i));
    }
    m_code->setToolTip(texts.ReadString(textids::kChangeCode));
    m_code->setFixedWidth(32);
    auto* cancel = toolButton(this, QStringLiteral("Cde_Annuler"), texts.ReadString(textids::kMailboxSettingsCancel));
    auto* g = new QGridLayout;
    // Puts a label, its widget and an optional third widget in one row. The row and the label
    // number are separate: row 0 takes label 2 and row 2 takes label 0. The labels are still
    // empty, as load() gives them their captions.
    const auto rowFor = [&](int row, int label, QWidget* w, QWidget* extra = nullptr) {
        g->addWidget(m_labels[std::size_t(label)], row, 0);
        g->addWidget(w, row, 1);
        if (extra)
            g->addWidget(extra, row, 2);
    };
    rowFor(0, 2, m_fields[2]);
    rowFor(1, 1, m_fields[1]);
    rowFor(2, 0, m_fields[0], m_code);
    rowFor(3, 3, m_boxes[0]);
    rowFor(4, 4, m_boxes[1]);
    rowFor(5, 5, m_boxes[2]);
    rowFor(6, 8, m_fields[4]);
    auto* bottomEdge = new QHBoxLayout;
    bottomEdge->addWidget(m_call);
    bottomEdge->addStretch();
    bottomEdge->addWidget(m_ok);
    bottomEdge->addWidget(cancel);
    auto* l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(bottomEdge);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The values go by position: name, first name, time stamp, answering machine, transfer,
        // secretary. The three checks in the middle have the same type, so a mix-up would compile
        // unnoticed. The code is left out, as it is changed in its own dialog.
        m_c.validate({m_fields[2]->text(), m_fields[1]->text(), m_boxes[0]->isChecked(), m_boxes[1]->isChecked(),
                     m_boxes[2]->isChecked(), m_fields[4]->text()});
    });
    connect(cancel, &QPushButton::clicked, &m_c, &MailboxSettings::cancel);
    connect(m_code, &QPushButton::clicked, &m_c, &MailboxSettings::openCode);
    connect(m_call, &QPushButton::clicked, &m_c, &MailboxSettings::showCalls);
}

// The base class is not called, so the dialog stays up until parametersOpen() turns false and
// display() hides it.
void ConfBVDialog::reject() { m_c.cancel(); }

// Sets captions, tooltips and values together at each opening, since several captions depend on
// textProtocol(), which can differ from one opening to the next.
void ConfBVDialog::load()
{
    // Runs before the first show(), so the widgets may not exist yet.
    ensureBuilt();
    const bool textProtocol = m_c.textProtocol();
    const MailboxSettings::Parameters p = m_c.parameters();
    const foundation::Texts& t = m_texts;
    setWindowTitle(m_c.title());
    m_labels[2]->setText(t.ReadString(textids::kMailboxName));
    m_fields[2]->setToolTip(t.ReadString(textProtocol ? textids::kMailboxName : textids::kYourNameAsGreetingSays));
    m_labels[1]->setText(t.ReadString(textProtocol ? textids::kFullName : textids::kMailboxFirstName));
    // Field 1 holds a full name with the text protocol and a first name without it. In the second
    // case the tooltip is put together from two texts with a space between.
    m_fields[1]->setToolTip(textProtocol ? t.ReadString(textids::kFullName) : t.ReadString(textids::kYourFirstName) + QLatin1Char(' ') + t.ReadString(textids::kAsGreetingSaysIt));
    m_labels[0]->setText(t.ReadString(textids::kMailboxCode));
    m_fields[0]->setToolTip(t.ReadString(textids::kMailboxCodeHidden));
    m_labels[3]->setText(t.ReadString(textids::kTimeStampMessages));
    m_boxes[0]->setToolTip(t.ReadString(textids::kMessagesCarryTheirDateAnd));
    m_labels[4]->setText(t.ReadString(textids::kAnsweringMachineMode));
    m_boxes[1]->setToolTip(t.ReadString(textids::kCallersLeaveMessageWithoutGreeting));
    m_labels[5]->setText(t.ReadString(textids::kTransferToSecretary));
    m_boxes[2]->setToolTip(t.ReadString(textids::kCallersCanBeTransferredTo));
    m_labels[8]->setText(t.ReadString(textids::kSecretaryExtension));
    m_fields[2]->setText(p.nameText);
    m_fields[1]->setText(p.firstName);
    // The code itself never reaches the window: only as many stars.
    m_fields[0]->setText(QString(m_c.codePresent() ? 5 : 0, QLatin1Char('*')));
    m_fields[4]->setText(p.secretary);
    m_boxes[0]->setChecked(p.timestamped);
    m_boxes[1]->setChecked(p.answeringMachine);
    m_boxes[2]->setChecked(p.transfer);
    // With the text protocol the button is hidden, and with it the way from this dialog to the
    // call-out settings.
    m_call->setVisible(!textProtocol);
}

void ConfBVDialog::display()
{
    const bool opened = m_c.parametersOpen();
    // Loads only on the step from closed to open. A first signal with the settings open finds
    // m_loaded false and loads; a second finds it true and leaves the typed values alone. Closing
    // resets it, so the next opening reads everything again.
    if (opened && !m_loaded)
        load();
    m_loaded = opened;
    if (opened) {
        // Runs at each parametersChanged while the settings are open, so such a signal also brings
        // the dialog to the front.
        show();
        raise();
    } else {
        hide();
    }
}

} // namespace dalvora::voicemail
