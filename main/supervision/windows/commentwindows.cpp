/*
 * Builds two small tool windows for the supervision board: an editor for one cell's comment and a
 * legend of the state colours. The editor works on its own copies of the text and colours, shows
 * each change in its swatches and text box, and passes them to CellConfiguration when Apply or OK
 * is pressed. It never closes itself; OK and Cancel emit unloadRequested and leave that to the
 * receiver. The legend is filled once from a table and does not change afterwards.
 */
#include "supervision/windows/commentwindows.h"

#include "supervision/windows/bgrcolour.h"

#include "supervision/cellstates.h"
#include "supervision/supervisionpeers.h"

#include "foundation/texts.h"
#include "foundation/windows/windowhelpers.h"
#include "platform/twips.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace dalvora::supervision {

namespace {

// The colour arrives with blue in the high byte, while a style sheet wants red first: 0xFF0000 is
// written as #0000ff.
void paintSwatch(QToolButton& swatch, quint32 bgr)
{
    swatch.setStyleSheet(QStringLiteral("QToolButton { background-color: %1; border: 1px solid black; }")
                             .arg(fromBgr(bgr).name()));
}

} // namespace

// The request fills the text box and both colours, while savedText is set aside untouched for
// Cancel. The row and column are kept because each later call to the configuration names the cell
// by them.
SupVylColorWindow::SupVylColorWindow(CellConfiguration& cells, ColourQuestion& colours, const CommentRequest& cell,
                                     const QString& savedText, const foundation::Texts& texts, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint), m_cells(cells), m_colours(colours), m_texts(texts),
      m_row(cell.row), m_col(cell.col), m_savedText(savedText), m_backColour(cell.back), m_foreColour(cell.fore),
      m_text(new QLineEdit(cell.text, this)), m_back(new QToolButton(this)), m_fore(new QToolButton(this)),
      m_ok(new QPushButton(texts.ReadString(textids::kOK), this)), m_apply(new QPushButton(texts.ReadString(textids::kCommentApply), this)),
      m_cancel(new QPushButton(texts.ReadString(textids::kCommentCancel), this))
{
    setObjectName(QStringLiteral("SupVylColor"));
    foundation::showWithoutFocus(*this);
    setWindowTitle(texts.ReadString(textids::kComment));
    m_text->setObjectName(QStringLiteral("Text_libre"));
    m_back->setObjectName(QStringLiteral("x_back"));
    m_fore->setObjectName(QStringLiteral("x_fore"));
    m_ok->setObjectName(QStringLiteral("Cde_Ok"));
    m_apply->setObjectName(QStringLiteral("Cde_Appliquer"));
    m_cancel->setObjectName(QStringLiteral("Cde_Annuler"));
    auto* setBack = new QToolButton(this);
    setBack->setObjectName(QStringLiteral("SetBackColor"));
    setBack->setText(QStringLiteral("\u25A7"));
    setBack->setToolTip(texts.ReadString(textids::kBackColour));
    setBack->setCursor(Qt::PointingHandCursor);
    auto* setFore = new QToolButton(this);
    setFore->setObjectName(QStringLiteral("SetForeColor"));
    setFore->setText(QStringLiteral("A"));
    setFore->setToolTip(texts.ReadString(textids::kTextColour));
    setFore->setCursor(Qt::PointingHandCursor);
    // The swatches carry no caption that could give them a width, so their size is fixed.
    for (QToolButton* swatch : {m_back, m_fore})
        swatch->setFixedSize(36, 20);

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(texts.ReadString(textids::kText), this), 0, 0);
    grid->addWidget(m_text, 0, 1, 1, 3);
    grid->addWidget(new QLabel(texts.ReadString(textids::kBackColour), this), 1, 0);
    grid->addWidget(setBack, 1, 1);
    grid->addWidget(m_back, 1, 2);
    grid->addWidget(new QLabel(texts.ReadString(textids::kTextColour), this), 2, 0);
    grid->addWidget(setFore, 2, 1);
    grid->addWidget(m_fore, 2, 2);
    grid->addWidget(m_ok, 3, 1);
    grid->addWidget(m_apply, 3, 2);
    grid->addWidget(m_cancel, 3, 3);

    // The symbol button and the swatch beside it open the same colour choice, for the background
    // here and for the text below.
    connect(setBack, &QToolButton::clicked, this, &SupVylColorWindow::chooseBack);
    connect(m_back, &QToolButton::clicked, this, &SupVylColorWindow::chooseBack);
    connect(setFore, &QToolButton::clicked, this, &SupVylColorWindow::chooseFore);
    connect(m_fore, &QToolButton::clicked, this, &SupVylColorWindow::chooseFore);
    connect(m_apply, &QPushButton::clicked, this, &SupVylColorWindow::apply);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        // The values must be handed over before the signal, since its receiver may take the window
        // down.
        apply();
        Q_EMIT unloadRequested();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // Runs whether or not Apply was pressed before, and passes the text received at
        // construction, not what the box holds now.
        m_cells.cancelComment(m_row, m_col, m_savedText);
        Q_EMIT unloadRequested();
    });
    // The first painting; it needs the swatches, the text box and both colours, which the
    // initialiser list has set.
    showColours();
}

// Called after each colour change. The text box wears both colours together, so the user sees the
// comment as the pair will look before applying it.
void SupVylColorWindow::showColours()
{
    paintSwatch(*m_back, m_backColour);
    paintSwatch(*m_fore, m_foreColour);
    m_text->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: %2; }")
                              .arg(fromBgr(m_backColour).name(), fromBgr(m_foreColour).name()));
}

void SupVylColorWindow::chooseBack()
{
    // An empty answer means no colour was chosen: the present one stays and nothing is repainted.
    // The present colour is passed along with the dialog's title.
    if (const std::optional<quint32> c = m_colours.chooseColour(QStringLiteral(" Couleur de Fond"), m_backColour)) {
        m_backColour = *c;
        showColours();
    }
}

void SupVylColorWindow::chooseFore()
{
    if (const std::optional<quint32> c = m_colours.chooseColour(m_texts.ReadString(textids::kTextColour), m_foreColour)) {
        m_foreColour = *c;
        showColours();
    }
}

// Reads the text box at the moment of the call and emits nothing, so the window stays open and
// Apply can be pressed again after further changes.
void SupVylColorWindow::apply() { m_cells.applyComment(m_row, m_col, m_text->text(), m_backColour, m_foreColour); }

// The captions are read here once, so a legend already built keeps its language.
LegendWindow::LegendWindow(const foundation::Texts& texts, QWidget* parent) : QWidget(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FormAideSupVYL"));
    setWindowTitle(texts.ReadString(textids::kBoardHelp));
    setAutoFillBackground(true);
    QPalette pal = palette();
    // The same grey as the LabAbsent swatch, which therefore blends into the window.
    pal.setColor(QPalette::Window, fromBgr(colour::kGrey));
    setPalette(pal);
    // One row per swatch, shown in this order. A row without a text colour keeps the default one;
    // white is given where the background is dark or strong.
    const struct {
        const char* name;
        int text;
        quint32 back;
        std::optional<quint32> fore;
    } labels[] = {
        {"LabDispo", textids::kAvailable, colour::kGreen, std::nullopt},
        // The legend's busy swatch is brighter than the busy cells.
        {"LabBusy", textids::kBoardBusy, 0xFF00FF, colour::kWhite},
        {"LabPauseAdministrative", textids::kBoardAdministrativePause, colour::kCyan, std::nullopt},
        {"LabPausePersonelle", textids::kBoardPersonalPause, colour::kBlue, colour::kWhite},
        {"LabAbsent", textids::kAbsent, colour::kGrey, std::nullopt},
        {"Lab_email", textids::kBoardHandlingEMail, colour::kLightOrange, std::nullopt},
        {"lab_tache", textids::kBoardHandlingTask, colour::kOrange, std::nullopt},
        {"lab_tchat", textids::kInstantMessaging, colour::kDarkOrange, colour::kWhite},
    };
    // The eight swatches share the legend's design height: a classic 8.25 pt text with a pixel
    // of margin leaves each its whole caption.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(2);
    QFont font(QStringLiteral("Verdana"));
    // The floating-point setter is needed for the quarter point, as setPointSize takes whole
    // numbers.
    font.setPointSizeF(8.25);
    for (const auto& l : labels) {
        auto* label = new QLabel(texts.ReadString(l.text), this);
        label->setObjectName(QString::fromLatin1(l.name));
        label->setFont(font);
        label->setMargin(1);
        // Both parts are filled in by one arg call. LabBusy gets "background-color: #ff00ff;"
        // followed by its text colour, while LabDispo has nothing after the background.
        label->setStyleSheet(QStringLiteral("QLabel { background-color: %1; %2 }")
                                 .arg(fromBgr(l.back).name(),
                                      l.fore ? QStringLiteral("color: %1;").arg(fromBgr(*l.fore).name()) : QString()));
        layout->addWidget(label);
    }
    // Twips again: at 96 dpi, 15 to the pixel, this makes 230 by 143 pixels.
    resize(platform::twipsToPixels(QSize(3450, 2145), logicalDpiY()));
}

} // namespace dalvora::supervision
