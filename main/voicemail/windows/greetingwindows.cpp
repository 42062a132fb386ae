/*
 * Puts the greeting logic on screen in four modeless dialogs: the greeting window, the choice of
 * the active greeting, a help window and a sample text. The greeting window keeps no greeting data
 * of its own: clicks and typed names go to Greetings, whose changed signal brings display() to
 * read the state back and show or hide the window. The choice dialog instead loads itself each
 * time openWindow() is called and reports only on OK. Widgets are made in build(), so code that
 * can run earlier has to test isBuilt() or call ensureBuilt() before it touches a widget pointer.
 */
#include "voicemail/windows/greetingwindows.h"

#include "voicemail/greetings.h"
#include "voicemail/rtftext.h"
#include "foundation/settings.h"
#include "foundation/texts.h"
#include "platform/twips.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace dalvora::voicemail {

namespace {
// Window measures here are written in twips and pass through this one conversion, so the layout in
// place() and the starting size keep the same scale.
int px(int twips) { return platform::twipsToPixels(twips, platform::kDpiReference); }
} // namespace

// --- FormSampleAccueil ---

GreetingSampleDialog::GreetingSampleDialog(const foundation::Texts& texts, const foundation::Settings& settings,
                                               QWidget* parent)
    : BuiltWhenShown(parent), m_texts(texts), m_settings(settings)
{
    setObjectName(QStringLiteral("FormSampleAccueil"));
    setModal(false);
    setWindowTitle(texts.ReadString(textids::kSampleGreeting));
    resize(px(7000), px(5000));
}

void GreetingSampleDialog::build()
{
    m_textProtocol = new QTextEdit(this);
    m_quit = new QPushButton(m_texts.ReadString(textids::kOK), this);
    m_textProtocol->setObjectName(QStringLiteral("SampleTxt"));
    m_textProtocol->setReadOnly(true);
    m_textProtocol->setAcceptRichText(false);
    m_quit->setObjectName(QStringLiteral("CdeQuitter"));
    connect(m_quit, &QPushButton::clicked, this, &QDialog::close);
    // Size events that came before the widgets existed were skipped by resizeEvent(), so the first
    // placing has to be done here with the present size.
    place(size());
}

// Reads the file at each call, so a changed text shows at the next opening. SampleTxt() builds the
// widgets if need be, which lets this run before the first show().
void GreetingSampleDialog::load()
{
    QFile f(m_settings.AppPath() + QStringLiteral("/mv.rtf"));
    SampleTxt()->setPlainText(f.open(QIODevice::ReadOnly) ? rtfText(f.readAll()) : QString());
}

// The window can get a size before build() has run, while both widget pointers are still null.
// Nothing is placed then, as build() does it for itself.
void GreetingSampleDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (isBuilt())
        place(event->size());
}

void GreetingSampleDialog::place(QSize size)
{
    const int w = size.width();
    const int h = size.height();
    // The text box leaves 1000 twips free at the bottom for the button. In a window smaller than
    // the margins the differences fall below zero, and std::max turns them into an empty box
    // instead of a negative size.
    m_textProtocol->setGeometry(px(30), 0, std::max(0, w - px(200)), std::max(0, h - px(1000)));
    // The button's top is derived from the text box's height, so the box must have its geometry
    // first. Its right edge ends 200 twips before the window's.
    m_quit->move(w - m_quit->width() - px(200), m_textProtocol->height() + px(170));
}

// --- FrmAideMsgAccueil ---

GreetingHelpDialog::GreetingHelpDialog(const foundation::Texts& texts, GreetingSampleDialog& sample,
                                         QWidget* parent)
    : BuiltWhenShown(parent), m_texts(texts), m_sampleDialog(sample)
{
    setObjectName(QStringLiteral("FrmAideMsgAccueil"));
    setModal(false);
    setWindowTitle(texts.ReadString(textids::kHelp));
}

void GreetingHelpDialog::build()
{
    const foundation::Texts& texts = m_texts;
    m_sample = new QPushButton(texts.ReadString(textids::kSampleGreeting), this);
    auto* l = new QVBoxLayout(this);
    for (int i = 0; i < 5; ++i) {
        // The five help texts must have consecutive ids: i = 0 to 4 reads first to first + 4 into
        // Label1 to Label5.
        auto* label = new QLabel(texts.ReadString(textids::kGreetingHelpLines.first + i), this);
        label->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        label->setWordWrap(true);
        l->addWidget(label);
    }
    auto* ok = new QPushButton(texts.ReadString(textids::kOK), this);
    ok->setObjectName(QStringLiteral("CdeOk"));
    m_sample->setObjectName(QStringLiteral("CdeExemple"));
    auto* bottomEdge = new QHBoxLayout;
    bottomEdge->addWidget(m_sample);
    bottomEdge->addStretch();
    bottomEdge->addWidget(ok);
    l->addLayout(bottomEdge);
    connect(ok, &QPushButton::clicked, this, &QDialog::close);
    GreetingSampleDialog& sample = m_sampleDialog;
    // The lambda holds the sample dialog itself, not the local name, so it stays valid after
    // build() returns. As the sample dialog is also the receiver, the connection ends with it. The
    // text is loaded before the window comes up, and raise() brings forward one that is already
    // open.
    connect(m_sample, &QPushButton::clicked, &sample, [&sample] {
        sample.load();
        sample.show();
        sample.raise();
    });
}

// --- AccueilForm ---

GreetingWindow::GreetingWindow(Greetings& greetings, const foundation::Texts& texts, GreetingHelpDialog& help,
                               QWidget* parent)
    : BuiltWhenShown(parent), m_greetings(greetings), m_texts(texts), m_help(help)
{
    setObjectName(QStringLiteral("AccueilForm"));
    setModal(false);
    setWindowTitle(texts.ReadString(textids::kGreetings));
    // Connected here and not in build(), because display() is what gets the widgets built when the
    // logic opens the window.
    connect(&m_greetings, &Greetings::changed, this, &GreetingWindow::display);
}

void GreetingWindow::build()
{
    const foundation::Texts& texts = m_texts;
    m_play = new QToolButton(this);
    m_record = new QToolButton(this);
    m_labPlay = new QLabel(texts.ReadString(textids::kPlay), this);
    m_labRecord = new QLabel(texts.ReadString(textids::kGreetingRecord), this);
    m_ok = new QPushButton(texts.ReadString(textids::kClose), this);
    auto* frameBox = new QGroupBox(texts.ReadString(textids::kActiveGreeting), this);
    frameBox->setObjectName(QStringLiteral("FrameAccueilNum"));
    auto* grid = new QGridLayout(frameBox);
    // Greetings count from 1 and index the arrays directly, so slot 0 stays null; only the grid
    // rows count from 0. Greeting 3 is m_numbers[3] in row 2.
    for (int i = 1; i <= Greetings::kCount; ++i) {
        auto* b = new QRadioButton(QStringLiteral("N° %1").arg(i), frameBox);
        b->setObjectName(QStringLiteral("NumMessageAccueil_%1").arg(i));
        auto* nameText = new QLineEdit(frameBox);
        nameText->setObjectName(QStringLiteral("LabAccueil_%1").arg(i));
        // The names of greetings 1 and 2 are fixed. The limit must agree with the i >= 3 test
        // below, which connects the editable ones to setName().
        nameText->setReadOnly(i <= 2);
        nameText->setMinimumWidth(220);
        grid->addWidget(b, i - 1, 0);
        grid->addWidget(nameText, i - 1, 1);
        m_numbers[std::size_t(i)] = b;
        m_names[std::size_t(i)] = nameText;
        // A change of choice toggles two buttons: going from 2 to 5 gives false for 2 and true for
        // 5, and only the second calls setNumber(5). The signal also comes when name() checks a
        // button from code.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                m_greetings.setNumber(i);
        });
        // textEdited comes only from the user's typing, not from setText(), so name() can fill the
        // fields without writing the names back to the logic.
        if (i >= 3)
            connect(nameText, &QLineEdit::textEdited, this, [this, i](const QString& t) { m_greetings.setName(i, t); });
    }
    m_play->setObjectName(QStringLiteral("CdePlay"));
    m_play->setText(QStringLiteral("\u25B6"));
    m_play->setToolTip(texts.ReadString(textids::kPlayChosenGreeting));
    m_record->setObjectName(QStringLiteral("CdeRecord"));
    m_record->setText(QStringLiteral("\u25CF"));
    m_record->setToolTip(texts.ReadString(textids::kRecordChosenGreeting));
    m_labPlay->setObjectName(QStringLiteral("LabLecture"));
    m_labRecord->setObjectName(QStringLiteral("LabRecord"));
    auto* helpButton = new QPushButton(texts.ReadString(textids::kHelp), this);
    helpButton->setObjectName(QStringLiteral("CdeAide"));
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));

    auto* commandSet = new QGridLayout;
    commandSet->addWidget(m_play, 0, 0);
    commandSet->addWidget(m_labPlay, 0, 1);
    commandSet->addWidget(m_record, 1, 0);
    commandSet->addWidget(m_labRecord, 1, 1);
    auto* rightSide = new QVBoxLayout;
    rightSide->addLayout(commandSet);
    rightSide->addStretch();
    rightSide->addWidget(helpButton);
    rightSide->addWidget(m_ok);
    auto* l = new QHBoxLayout(this);
    l->addWidget(frameBox, 1);
    l->addLayout(rightSide);

    connect(m_play, &QToolButton::clicked, &m_greetings, &Greetings::CdePlay);
    connect(m_record, &QToolButton::clicked, &m_greetings, &Greetings::CdeRecord);
    connect(m_ok, &QPushButton::clicked, &m_greetings, &Greetings::CdeOk);
    GreetingHelpDialog& help = m_help;
    connect(helpButton, &QPushButton::clicked, &help, [&help] {
        help.show();
        help.raise();
    });
    // An open window built late shows the names and the number as they are now.
    if (m_isLoaded)
        name();
    // display() may have changed m_commands before there were buttons to hide, so the stored value
    // is applied now.
    showCommands();
}

// Escape and the title bar's close button end here and count as the close button. The base class
// is not called, so hiding is left to display() once the logic says the window is no longer open
// or visible.
void GreetingWindow::reject() { m_greetings.CdeOk(); }

void GreetingWindow::name()
{
    for (int i = 1; i <= Greetings::kCount; ++i)
        m_names[std::size_t(i)]->setText(m_greetings.nameText(i));
    // The radio buttons share a parent and exclude each other, so checking one clears the rest.
    // The number must lie between 1 and kCount, as slot 0 holds no button.
    m_numbers[std::size_t(m_greetings.numberValue())]->setChecked(true);
}

void GreetingWindow::showCommands()
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_play, m_record, m_labPlay, m_labRecord})
        w->setVisible(m_commands);
}

// Brings the window in line with the logic at each change. The names are filled only on the step
// from closed to open: a first signal with isOpen true gives opening true, a second gives false,
// so text being typed is not overwritten.
void GreetingWindow::display()
{
    const bool isOpen = m_greetings.isOpen();
    const bool opening = isOpen && !m_isLoaded;
    // Both members are set before anything is filled or built: build() reads them, and a further
    // change raised while name() runs is then no longer taken for an opening.
    m_isLoaded = isOpen;
    m_commands = m_greetings.buttonsVisible();
    setEnabled(m_greetings.active());
    const bool shown = isOpen && m_greetings.visible();
    if (isBuilt()) {
        if (opening)
            name();
        showCommands();
    } else if (shown) {
        // build() fills the names and sets the commands itself, so this branch does not repeat
        // them.
        ensureBuilt();
    } else {
        // With no widgets made and nothing to show, the work waits until the window is really
        // wanted.
        return;
    }
    if (shown) {
        // Only a hidden window is shown and raised, so later changes do not pull an open one in
        // front of what the user is working in.
        if (!isVisible()) {
            show();
            raise();
        }
    } else if (isVisible()) {
        hide();
    }
}

// --- AccueilSelectForm ---

GreetingChoiceDialog::GreetingChoiceDialog(Greetings& greetings, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent), m_greetings(greetings), m_texts(texts)
{
    setObjectName(QStringLiteral("AccueilSelectForm"));
    setModal(false);
    setWindowTitle(texts.ReadString(textids::kActiveGreeting));
}

void GreetingChoiceDialog::build()
{
    const foundation::Texts& texts = m_texts;
    m_ok = new QPushButton(texts.ReadString(textids::kOK), this);
    auto* frameBox = new QGroupBox(texts.ReadString(textids::kActiveGreeting), this);
    frameBox->setObjectName(QStringLiteral("FrameAccueilNum"));
    auto* column = new QVBoxLayout(frameBox);
    for (int i = 1; i <= Greetings::kCount; ++i) {
        auto* b = new QRadioButton(frameBox);
        b->setObjectName(QStringLiteral("NumMessageAccueil_%1").arg(i));
        column->addWidget(b);
        m_numbers[std::size_t(i)] = b;
    }
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    auto* l = new QVBoxLayout(this);
    l->addWidget(frameBox);
    l->addWidget(m_ok, 0, Qt::AlignRight);
    // OK is the only way a choice reaches the logic; closing the dialog otherwise drops it. The
    // search stops at the first checked button, and with none checked choose() gets 0.
    connect(m_ok, &QPushButton::clicked, this, [this] {
        int chosen = 0;
        for (int i = 1; i <= Greetings::kCount && chosen == 0; ++i)
            if (m_numbers[std::size_t(i)]->isChecked())
                chosen = i;
        m_greetings.choose(chosen);
        close();
    });
}

void GreetingChoiceDialog::openWindow()
{
    // Must come first, as the button slots are null until build() has run. Labels and choice are
    // then read again at each opening, so a choice dropped last time does not linger.
    ensureBuilt();
    for (int i = 1; i <= Greetings::kCount; ++i)
        m_numbers[std::size_t(i)]->setText(m_greetings.choiceLabel(i));
    m_numbers[std::size_t(m_greetings.activeGreeting())]->setChecked(true);
    show();
    raise();
}

} // namespace dalvora::voicemail
