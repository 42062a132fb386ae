/*
 * Shows a borderless dial pad whose state lives in two logic objects, DialPad for the number and
 * DialPadPanel for the fold, the speed dials and the functions. Clicks and keys are passed to
 * them, and their signals come back to change the widgets. Signals that arrive before the children
 * exist may be dropped, because build reads the current state from both objects. Children have
 * fixed places given in twips, while the panel's fold decides the height and which arrows and
 * speed dials are visible.
 */
#include "calls/windows/formclavier.h"

#include "calls/dialpad.h"
#include "calls/windows/formconfignumero.h"
#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QToolButton>

namespace dalvora::calls {

namespace {

using Feature = DialPadPanel::Feature;

int px(int twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

QRect px(const QRect& twips)
{
    return platform::twipsToPixels(twips, platform::kDpiReference);
}

// Where speed dial i sits, in twips: entries 1 to 5 and 6 to 10 on the first panel, 11 and 16
// on the fold line of the second, 12 to 15 and 17 to 20 below it; its button, then its label.
struct SpeedDialPlace {
    QRect toolButton;
    QRect label;
};
// Entry 7 is on the right with rank 1, so y is 1785 + 300 = 2085. Entry 16 has rank 0 and sits on
// the fold line at 3630; entry 17 has rank 1 and starts the block below at 3900, and entry 20,
// rank 4, ends it at 4800.
SpeedDialPlace speedDialPlace(int i)
{
    const bool rightSide = (i > 5 && i <= 10) || i > 15;
    const int rank = i <= 10 ? (i - 1) % 5 : (i - 11) % 5;
    const int y = i <= 10 ? 1785 + 300 * rank : (rank == 0 ? 3630 : 3900 + 300 * (rank - 1));
    return {QRect(rightSide ? 3200 : 330, y, 240, 240), QRect(rightSide ? 3540 : 600, y, 1800, 255)};
}

const char* const kButtonStyle = "QToolButton { color: white; background-color: #5b7fb8; border: 1px solid #1b3157;"
                                 " border-radius: 4px; }";

} // namespace

// Pad, panel and texts are kept as references and must outlive the window. All connections are
// made before load() at the end, so that whatever Form_Load signals, a new fold height above all,
// already reaches its slot.
FormClavier::FormClavier(DialPad& pad, DialPadPanel& panel, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_pad(pad),
      m_panel(panel), m_texts(texts)
{
    setObjectName(QStringLiteral("FormClavier"));
    // Only the pad's picture is seen, as the red colour key left it.
    setAttribute(Qt::WA_TranslucentBackground);
    // Only the width is fixed for good; applyFold sets the height for each fold state.
    setFixedWidth(px(DialPadPanel::kPadWidth));

    // What the logic tells an unbuilt pad it reads again when it is built.
    connect(&m_pad, &DialPad::textChanged, this, [this](const QString& text, int caret) {
        if (!isBuilt())
            return;
        // setText does not emit textEdited, so the text coming from the pad does not run back into
        // DialPad::edit. It also moves the cursor to the end, hence the caret is placed after it.
        m_numTelAppel->setText(text);
        m_numTelAppel->setCursorPosition(caret);
    });
    connect(&m_pad, &DialPad::hideRequested, this, &QWidget::hide);
    connect(&m_panel, &DialPadPanel::hideRequested, this, &QWidget::hide);
    connect(&m_panel, &DialPadPanel::foldChanged, this, &FormClavier::applyFold);
    connect(&m_panel, &DialPadPanel::speedDialChanged, this, [this](int i) {
        if (isBuilt())
            drawSpeedDial(i);
    });
    connect(&m_panel, &DialPadPanel::featuresChanged, this, [this] {
        if (isBuilt())
            drawFeatures();
    });
    // The editor is a window of its own, so this needs no built pad.
    connect(&m_panel, &DialPadPanel::editorRequested, this, &FormClavier::openEditor);
    connect(&m_panel, &DialPadPanel::menuGoldmineRequested, this, &FormClavier::showGoldmineMenu);

    // A language switch reloads the pad's texts, as its load sets them.
    connect(&texts, &foundation::Texts::languageChanged, this, [this] {
        if (isBuilt())
            applyTexts();
    });

    load();
}

void FormClavier::load()
{
    // Comes before the placing below, which uses the pad's height, and a fold change during the
    // load can alter that.
    m_panel.Form_Load();
    if (isBuilt()) {
        for (int i = 1; i <= DialPadPanel::kSpeedDialCount; ++i)
            drawSpeedDial(i);
    }
    // The bottom-right corner of the screen, 500 twips in from both edges; not kept.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The available area leaves out task bars. QRect::right() is the last pixel inside, hence
        // the + 1: with an area 1920 wide, a pad 380 wide and a margin of 33, x is 1920 - 413 =
        // 1507.
        const QRect s = screen->availableGeometry();
        move(s.right() + 1 - (width() + px(DialPadPanel::kCornerMargin)),
             s.bottom() + 1 - (height() + px(DialPadPanel::kCornerMargin)));
    }
}

void FormClavier::reload()
{
    // Hiding a visible pad runs hideEvent, so the board is closed before the panel is loaded
    // afresh.
    hide();
    load();
}

// Creates all children at their places, connects them and then reads texts, speed dials, fold and
// number from the logic objects, which makes up for signals skipped earlier. Where children
// overlap, the one created later lies on top and gets the mouse.
void FormClavier::build()
{
    m_numTelAppel = new QLineEdit(this);
    m_formLabel = new QLabel(this);
    m_label3 = new QLabel(this);
    m_mnuGoldmine = new QMenu(this);
    m_mnuGoldmine->setObjectName(QStringLiteral("MnuGoldmine"));

    m_formLabel->setObjectName(QStringLiteral("lab_form"));
    m_formLabel->setTextFormat(Qt::PlainText);
    m_formLabel->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    m_formLabel->setGeometry(px(QRect(165, 60, 5265, 270)));
    // A label would pass the press on; the filter uses it to start moving the window.
    m_formLabel->installEventFilter(this);

    m_numTelAppel->setObjectName(QStringLiteral("NumTelAppel"));
    m_numTelAppel->setFont(QFont(QStringLiteral("Verdana"), 12));
    m_numTelAppel->setGeometry(px(QRect(1395, 450, 3855, 405)));
    // Lets eventFilter take Escape before the field handles it.
    m_numTelAppel->installEventFilter(this);

    QToolButton* close = addEntry("btn_close", {5415, 30, 330, 285}, QStringLiteral("\u2715"), {});
    // Replaces the style addEntry gave, so that only the cross is seen.
    close->setStyleSheet(QStringLiteral("QToolButton { color: white; border: none; }"));
    QToolButton* paste = addEntry("ImgColler", {5265, 330, 480, 480}, QStringLiteral("\u270E"), {});
    // Has neither glyph nor text here; applyTexts fills in the caption in the current language.
    QToolButton* go = addEntry("CdeGoAppel", {255, 450, 1035, 315}, {}, {});
    QToolButton* clearButton = addEntry("CdeRazNuméro", {300, 990, 480, 480}, QStringLiteral("\u2715"), {});
    QToolButton* redialButton = addEntry("ImgBis", {970, 990, 450, 450}, QStringLiteral("\u21BB"), {});
    // The slot is the Feature value itself. The click connections, drawFeatures and the tooltip
    // table all turn the index back into a Feature, so every slot must be filled before they run.
    m_features[std::size_t(Feature::Directory)] =
        addEntry("ImgAnnuaire", {1610, 990, 480, 480}, QStringLiteral("\u2637"), {});
    m_features[std::size_t(Feature::Filtering)] =
        addEntry("ImgRedirection", {2280, 990, 480, 480}, QStringLiteral("\u21C6"), {});
    // While a forwarding is set both pictures show at one place: the cancel picture, made
    // after, lies on top and takes the click.
    m_features[std::size_t(Feature::Forwarding)] =
        addEntry("ImgRenvoi2", {2950, 1005, 480, 480}, QStringLiteral("\u21AA"), {});
    m_features[std::size_t(Feature::CancelForwarding)] =
        addEntry("ImgCancelRenvoi", {2950, 990, 480, 480}, QStringLiteral("\u21B7"), {});
    m_features[std::size_t(Feature::DoNotDisturb)] =
        addEntry("ImgDnd", {3620, 990, 480, 480}, QStringLiteral("\u26D4"), {});
    m_features[std::size_t(Feature::Disturb)] =
        addEntry("ImgNotDnd", {3620, 990, 480, 480}, QStringLiteral("\u2714"), {});
    m_features[std::size_t(Feature::History)] =
        addEntry("Cde_Historique", {4290, 990, 480, 480}, QStringLiteral("\u25F7"), {});
    m_features[std::size_t(Feature::Park)] =
        addEntry("Cde_Unpark", {4860, 1020, 480, 480}, QStringLiteral("P"), {});
    // The arrows at the bottom edge of their fold state end there: their pictures' 240 twips
    // would pass the window's height, and the window cuts what passes it.
    m_imgDown = addEntry("ImgDown", {2595, 1500, 750, DialPadPanel::kHeights[0] - 1500}, QStringLiteral("\u25BE"), {});
    // Ends at 1515 + 210 = 1725, clear of the first speed dials at 1785.
    m_imgUp = addEntry("ImgUp", {2580, 1515, 780, 210}, QStringLiteral("\u25B4"), {});
    m_imgDown2 = addEntry("ImgDown2", {2640, 3495, 750, DialPadPanel::kHeights[1] - 3495}, QStringLiteral("\u25BE"), {});
    m_imgUp2 = addEntry("ImgUp2", {2595, 5280, 765, DialPadPanel::kHeights[2] - 5280}, QStringLiteral("\u25B4"), {});

    for (int i = 1; i <= DialPadPanel::kSpeedDialCount; ++i) {
        // Speed dials count from 1 and are stored under that same number, without the usual shift
        // by one.
        const SpeedDialPlace at = speedDialPlace(i);
        QToolButton* b = addEntry("CdeAppelAbrégé", at.toolButton, QStringLiteral("\u260E"), {});
        // addEntry gave all of them one name; the number makes each one findable by itself.
        b->setObjectName(QStringLiteral("CdeAppelAbrégé_%1").arg(i));
        // The clicked signal covers the left button only; the filter is what reports a right press
        // to the panel.
        b->installEventFilter(this);
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("LabAbrégé_%1").arg(i));
        // Captions are entered by users, so they are shown literally and not read as markup.
        l->setTextFormat(Qt::PlainText);
        // Twenty characters of a caption fit in the label's 1800 twips.
        l->setStyleSheet(QStringLiteral("color: white; font-size: 8pt;"));
        l->setGeometry(px(at.label));
        l->installEventFilter(this);
        m_speedDialButtons[std::size_t(i)] = b;
        m_speedDialLabels[std::size_t(i)] = l;
        connect(b, &QToolButton::clicked, &m_panel, [this, i] { m_panel.speedDialClick(i); });
    }

    m_label3->setObjectName(QStringLiteral("Label3"));
    m_label3->setTextFormat(Qt::PlainText);
    m_label3->setStyleSheet(QStringLiteral("color: #7fb2ff; text-decoration: underline; font-size: 7pt;"));
    m_label3->setAlignment(Qt::AlignRight | Qt::AlignTop); // under the fold, a centred line loses its underline
    m_label3->setGeometry(px(QRect(4470, 1515, 1275, 255)));
    m_label3->setCursor(Qt::PointingHandCursor);
    m_label3->installEventFilter(this);

    connect(close, &QToolButton::clicked, this, &QWidget::hide);
    // The clipboard is read at the moment of the click; if there is none, the panel gets an empty
    // text.
    connect(paste, &QToolButton::clicked, &m_panel, [this] {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        m_panel.paste(clipboard ? clipboard->text() : QString());
    });
    // f is copied into each lambda, so every button keeps its own Feature after the loop has
    // ended.
    for (std::size_t f = 0; f < m_features.size(); ++f)
        connect(m_features[f], &QToolButton::clicked, &m_panel, [this, f] { m_panel.feature(Feature(f)); });
    connect(m_imgDown, &QToolButton::clicked, &m_panel, &DialPadPanel::ImgDown_Click);
    connect(m_imgUp, &QToolButton::clicked, &m_panel, &DialPadPanel::ImgUp_Click);
    connect(m_imgDown2, &QToolButton::clicked, &m_panel, &DialPadPanel::ImgDown2_Click);
    connect(m_imgUp2, &QToolButton::clicked, &m_panel, &DialPadPanel::ImgUp2_Click);
    // textEdited comes from the user's typing only, not from setText, so the pad is told of real
    // input and can answer with a corrected text without a loop.
    connect(m_numTelAppel, &QLineEdit::textEdited, this,
            [this](const QString& text) { m_pad.edit(text, m_numTelAppel->cursorPosition()); });
    connect(m_numTelAppel, &QLineEdit::returnPressed, &m_pad, &DialPad::enter);
    connect(go, &QToolButton::clicked, &m_pad, &DialPad::dial);
    connect(redialButton, &QToolButton::clicked, &m_pad, &DialPad::redial);
    connect(clearButton, &QToolButton::clicked, &m_pad, &DialPad::clear);
    for (int i = 1; i <= DialPadPanel::kSpeedDialCount; ++i)
        drawSpeedDial(i);
    // Needs all buttons of its tooltip table and the speed dials to exist, so it comes after their
    // creation.
    applyTexts();
    showFold();
    m_numTelAppel->setText(m_pad.NumTelAppel());
    // After setText, which would otherwise leave the cursor at the end.
    m_numTelAppel->setCursorPosition(m_pad.caret());
}

FormClavier::~FormClavier() = default;

// Sets every text that depends on the language, so it can run again after each language switch
// without building anything anew.
void FormClavier::applyTexts()
{
    // The dictionary's tooltips, by control; the functions' own are shown while the panel
    // gives none of its own.
    static constexpr struct {
        // Must be a name given to addEntry: the button found under it is used without a test for
        // null.
        const char* control;
        int tip;
    } kTips[] = {{"ImgColler", 16},     {"CdeGoAppel", 251}, {"CdeRazNuméro", 252}, {"ImgBis", 253},
                 {"ImgDown", 261},      {"ImgUp", 257},      {"ImgDown2", 261},     {"ImgUp2", 257}};
    // In the order of DialPadPanel::Fonction; 0: no tooltip of the dictionary.
    static constexpr int kFunctionTips[] = {256, 260, 0, 258, 669, 254, 255, 0};
    // A Feature added without its tooltip entry stops the compilation here, before the loop below
    // could read past the table.
    static_assert(std::size(kFunctionTips) == std::size_t(DialPadPanel::Feature::kFeatureCount));
    m_formLabel->setText(m_texts.ReadString(textids::kDalvoraCalls));
    for (const auto& t : kTips)
        toolButton(QString::fromUtf8(t.control))->setToolTip(m_texts.ReadString(t.tip));
    toolButton(QStringLiteral("CdeGoAppel"))->setText(m_texts.ReadString(textids::kDialPadCallTab));
    for (int i = 1; i <= DialPadPanel::kSpeedDialCount; ++i)
        m_speedDialButtons[std::size_t(i)]->setToolTip(m_texts.ReadString(textids::kSpeedDial));
    // The texts are only stored here; drawFeatures decides for each function whether they are
    // used. Index 2, for example, has the entry 0 and gets an empty text.
    for (std::size_t f = 0; f < m_dictionaryTooltips.size(); ++f)
        m_dictionaryTooltips[f] = kFunctionTips[f] != 0 ? m_texts.ReadString(kFunctionTips[f]) : QString();
    drawFeatures();
}

// The button belongs to the pad through its parent, so callers need not keep or delete it. The
// place is given in twips relative to the pad.
QToolButton* FormClavier::addEntry(const char* name, const QRect& twips, const QString& glyph, const QString& tip)
{
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromUtf8(name));
    b->setText(glyph);
    b->setToolTip(tip);
    b->setStyleSheet(QString::fromUtf8(kButtonStyle));
    b->setGeometry(px(twips));
    return b;
}

// Builds the pad if needed, since before that there is nothing to find. An unknown name gives
// nullptr.
QToolButton* FormClavier::toolButton(const QString& name) const
{
    ensureBuilt();
    return findChild<QToolButton*>(name);
}

// Sets the height even for an unbuilt pad, because load places the window by it; only the children
// have to wait for build.
void FormClavier::applyFold()
{
    const int before = height();
    setFixedHeight(px(m_panel.heightValue()));
    if (isBuilt())
        showFold();
    // A pad made taller stays on the screen, 500 twips above its bottom.
    if (height() > before && screen()) {
        // If the lower edge of the area is 1040, the pad at y 700 and its new height 350 with a
        // margin of 33, it would reach 1083, so it moves up to 1040 - 383 = 657. A pad that
        // shrinks stays where it is.
        const int bottomEdge = screen()->availableGeometry().bottom() + 1;
        if (y() + height() + px(DialPadPanel::kCornerMargin) > bottomEdge)
            move(x(), bottomEdge - (height() + px(DialPadPanel::kCornerMargin)));
    }
    // The painted gradient spans the whole height, so the old picture does not fit the new size.
    update();
}

// The fold's arrows and speed dials.
void FormClavier::showFold()
{
    m_imgUp->setVisible(m_panel.ImgUp());
    m_imgDown->setVisible(m_panel.ImgDown());
    m_imgUp2->setVisible(m_panel.ImgUp2());
    m_imgDown2->setVisible(m_panel.ImgDown2());
    for (int i = 1; i <= DialPadPanel::kSpeedDialCount; ++i) {
        // Button and label share one answer of the panel, so neither is left alone on a folded
        // pad.
        m_speedDialButtons[std::size_t(i)]->setVisible(m_panel.speedDialVisible(i));
        m_speedDialLabels[std::size_t(i)]->setVisible(m_panel.speedDialVisible(i));
    }
}

void FormClavier::drawSpeedDial(int i)
{
    const DialPadPanel::SpeedDial& a = m_panel.speedDial(i);
    m_speedDialLabels[std::size_t(i)]->setText(a.caption);
    m_speedDialLabels[std::size_t(i)]->setToolTip(a.tooltip);
}

void FormClavier::drawFeatures()
{
    for (std::size_t f = 0; f < m_features.size(); ++f) {
        m_features[f]->setVisible(m_panel.featureVisible(Feature(f)));
        // A tooltip given by the panel has precedence, even an empty one; only where it gives none
        // does the dictionary's text appear.
        m_features[f]->setToolTip(m_panel.featureTooltip(Feature(f)).value_or(m_dictionaryTooltips[f]));
    }
}

void FormClavier::showForDialling()
{
    // Comes first because the number field exists only once the pad is built.
    show();
    m_numTelAppel->setText(m_pad.NumTelAppel());
    // setText does not report an edit, so the pad's change handling is started by hand.
    m_pad.NumTelAppel_Change();
}

void FormClavier::openEditor(int i)
{
    // The pad is the parent, so an editor still open is destroyed with it at the latest.
    auto* editor = new FormConfigNumero(m_panel.store(), m_texts, i, m_panel.speedDial(i).numberValue, this);
    // Changing the window flags hides a widget, so show() has to come after this.
    editor->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    editor->move(pos());
    editor->show();
}

void FormClavier::showMenu(QMenu& menu)
{
    // popup returns at once, unlike exec, so the menu must live on after this call; the member
    // m_mnuGoldmine does.
    menu.popup(QCursor::pos());
}

void FormClavier::showGoldmineMenu()
{
    // The CRM's texts are shown as they are: a "&" is not a shortcut.
    const auto content = [](QString t) { return t.replace(u'&', QLatin1String("&&")); };
    const CrmNumberMenu& menu = m_panel.MnuGoldmine();
    // Deletes the actions of the last call together with their connections, so an entry never
    // dials twice or for an earlier contact.
    m_mnuGoldmine->clear();
    m_mnuGoldmine->addAction(content(menu.nameText))->setObjectName(QStringLiteral("MnuName"));
    m_mnuGoldmine->addSeparator()->setObjectName(QStringLiteral("mnuSep"));
    // Bounded by the labels present and by kNumberCount. Names and MnuDial_Click count from 1, so
    // the first label, k = 0, is MnuDial1.
    for (qsizetype k = 0; k < std::min<qsizetype>(menu.labels.size(), CrmNumberMenu::kNumberCount); ++k) {
        QAction* dial = m_mnuGoldmine->addAction(content(menu.labels[k]));
        dial->setObjectName(QStringLiteral("MnuDial%1").arg(k + 1));
        connect(dial, &QAction::triggered, &m_panel, [this, k] { m_panel.MnuDial_Click(int(k + 1)); });
    }
    showMenu(*m_mnuGoldmine);
}

void FormClavier::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, height());
    fond.setColorAt(0, QColor(0x2d, 0x4f, 0x86));
    fond.setColorAt(1, QColor(0x1b, 0x31, 0x57));
    painter.setBrush(fond);
    painter.setPen(QColor(0x10, 0x20, 0x40));
    // The rectangle is one pixel smaller to the right and below, or the outline there would fall
    // outside the window and be cut. What lies beyond the rounded corners stays unpainted and
    // therefore transparent.
    painter.drawRoundedRect(rect().adjusted(0, 0, -1, -1), 10, 10);
}

// Gets the presses that no child has taken, so any free spot of the pad can be used to drag it.
void FormClavier::mousePressEvent(QMouseEvent*)
{
    foundation::startWindowMove(*this);
}

// True keeps an event from its widget. Presses on the speed dial buttons are reported and then
// passed on, so that the button can still emit clicked; those on labels end here, as a label has
// no click of its own.
bool FormClavier::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_numTelAppel && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        m_pad.escape();
        // Escape ends here, so the field does not handle it a second time.
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_formLabel) {
            foundation::startWindowMove(*this);
            return true;
        }
        // The link's press is its own: left to the pad, it would start the pad's move.
        if (watched == m_label3)
            return true;
        const bool isRight = static_cast<QMouseEvent*>(event)->button() == Qt::RightButton;
        for (int i = 1; i <= DialPadPanel::kSpeedDialCount; ++i) {
            if (watched == m_speedDialButtons[std::size_t(i)])
                m_panel.speedDialPress(i, isRight);
            // The label's press is its own: left to the pad, it would start the pad's move.
            if (watched == m_speedDialLabels[std::size_t(i)]) {
                m_panel.speedDialPress(i, isRight);
                return true;
            }
        }
    }
    // The label's press was taken above, so its release stands for the click on the link.
    if (event->type() == QEvent::MouseButtonRelease && watched == m_label3) {
        m_panel.Label3_Click();
        return true;
    }
    // The label's counterpart to the button's clicked connection: both lead to speedDialClick with
    // the same number.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 1; i <= DialPadPanel::kSpeedDialCount; ++i)
            if (watched == m_speedDialLabels[std::size_t(i)])
                m_panel.speedDialClick(i);
    }
    return QWidget::eventFilter(watched, event);
}

void FormClavier::showEvent(QShowEvent* event)
{
    // The agent's settings are read at log-in, after the pad was made.
    const QUrl link = m_panel.webLink();
    // The host alone, without a leading "www.", fits the link's place; a longer one is
    // shortened on its left. The tooltip gives the whole address.
    QString host = link.host();
    if (host.startsWith(QLatin1String("www.")))
        host.remove(0, 4);
    // The label's width is fixed in build, so the text is cut to a known measure. The label is
    // used without a test, so the pad must be built before its show event is handled.
    m_label3->setText(m_label3->fontMetrics().elidedText(host, Qt::ElideLeft, m_label3->width()));
    m_label3->setToolTip(link.toString());
    QWidget::showEvent(event);
}

// Every way of hiding the pad ends here, whether by its cross, a request from the logic or reload,
// so none of them has to close the board itself.
void FormClavier::hideEvent(QHideEvent* event)
{
    // The colleague board goes with the pad.
    m_pad.closeBoard();
    QWidget::hideEvent(event);
}

void FormClavier::closeEvent(QCloseEvent* event)
{
    // The user's close only hides the pad; the program's end destroys it.
    if (event->spontaneous()) {
        event->ignore();
        hide();
        return;
    }
    QWidget::closeEvent(event);
}

} // namespace dalvora::calls
