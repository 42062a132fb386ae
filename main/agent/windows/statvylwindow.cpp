/*
 * Lays out six figures in a fixed-size topmost window that follows the signals of StatVyl. Its
 * shown signal loads the captions and raises the window, figuresChanged copies the figures into
 * the labels, and closed hides it. The labels exist only once ensureBuilt has run build. Closing
 * goes the other way, from the window to the logic.
 */
#include "statvylwindow.h"

#include "agent/statvyldata.h"
#include "foundation/texts.h"
#include "platform/twips.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>

namespace dalvora::agent {

namespace {

// The four tables are read with the same index, one entry a column, so a figure added or moved
// must change in each of them, and in the two label arrays.
const char* const kHeaderNames[] = {"LabAppelsrecus", "LabtpsmoyenCom", "LabTpsCumulCom",
                                "labMoyAppel",    "labCumulAppel",  "labCumulIndispo"};
const char* const kValueNames[] = {"NbAppel", "MoyCom", "CumulCom", "MoyAppel", "CumulAppel", "CumulIndispo"};
constexpr int kTextIds[] = {textids::kCallsHandled, textids::kAverageTalkTime, textids::kTotalTalkTime, textids::kAverageWrapUpTime, textids::kTotalWrapUpTime, textids::kTotalUnavailability};
// A column is 1485 wide, which leaves a gap of 15 twips, one pixel at 96 dpi; six steps make the
// window's 9000.
constexpr int kColumnStep = 1500; // twips between the columns
const char* const kPanelColors[] = {"#DCE8F5", "#DCE8F5", "#DCE8F5", "#F5ECD7", "#F5ECD7", "#F2DADA"};

} // namespace

StatVylWindow::StatVylWindow(StatVyl& logic, const foundation::Texts& texts, QWidget* parent)
    : BuiltWhenShown(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_logic(logic), m_texts(texts)
{
    setObjectName(QStringLiteral("StatVYL"));
    const double dpi = logicalDpiX();
    setFixedSize(platform::twipsToPixels(9000, dpi), platform::twipsToPixels(1545, dpi));
    connect(&m_logic, &StatVyl::shown, this, [this] {
        // Captions are read again only when the window comes back from hidden; if it is already
        // open, it is just raised.
        if (!isVisible())
            load();
        show();
        raise();
    });
    // Hidden, not deleted: the built labels serve the next showing.
    connect(&m_logic, &StatVyl::closed, this, &QWidget::hide);
    connect(&m_logic, &StatVyl::figuresChanged, this, &StatVylWindow::applyFigures);
}

void StatVylWindow::build()
{
    const double dpi = logicalDpiX();
    const auto px = [dpi](int twips) { return platform::twipsToPixels(twips, dpi); };
    for (int i = 0; i < StatVyl::kFigures; ++i) {
        const int left = i * kColumnStep;
        auto* panel = new QLabel(this);
        panel->setObjectName(QStringLiteral("Label3_%1").arg(i + 1));
        panel->setStyleSheet(QStringLiteral("background: %1;").arg(QLatin1String(kPanelColors[i])));
        // The value label, created later with the same parent, is stacked above this panel: it
        // spans 990 to 1410 inside the panel's 870 to 1545.
        panel->setGeometry(px(left), px(870), px(1485), px(675));
        auto* header = new QLabel(this);
        header->setObjectName(QLatin1String(kHeaderNames[i]));
        header->setTextFormat(Qt::PlainText);
        header->setWordWrap(true);
        header->setAlignment(Qt::AlignCenter);
        header->setGeometry(px(left), px(105), px(1485), px(700));
        auto* fieldValue = new QLabel(this);
        fieldValue->setObjectName(QLatin1String(kValueNames[i]));
        fieldValue->setTextFormat(Qt::PlainText);
        fieldValue->setAlignment(Qt::AlignCenter);
        QFont bold = fieldValue->font();
        bold.setBold(true);
        bold.setPointSizeF(bold.pointSizeF() * 1.2);
        fieldValue->setFont(bold);
        fieldValue->setGeometry(px(left), px(990), px(1485), px(420));
        m_headers[std::size_t(i)] = header;
        m_values[std::size_t(i)] = fieldValue;
    }
    // 4500 is the end of the third column and 7500 the end of the fifth; the line is two pixels
    // wide, one on either side of that edge.
    for (const int x : {4500, 7500}) {
        auto* line = new QFrame(this);
        line->setFrameShape(QFrame::VLine);
        line->setGeometry(px(x) - 1, 0, 2, height());
    }
    applyFigures();
}

void StatVylWindow::load()
{
    // Comes first because the header pointers are null until build has run.
    ensureBuilt();
    setWindowTitle(m_texts.ReadString(textids::kStatisticsTitle));
    for (int i = 0; i < StatVyl::kFigures; ++i)
        m_headers[std::size_t(i)]->setText(m_texts.ReadString(kTextIds[i]));
    applyFigures();
}

void StatVylWindow::applyFigures()
{
    // Unbuilt, the window takes the figures when built.
    if (!isBuilt())
        return;
    for (int i = 0; i < StatVyl::kFigures; ++i)
        m_values[std::size_t(i)]->setText(m_logic.figure(i));
}

void StatVylWindow::closeEvent(QCloseEvent* event)
{
    m_logic.shutDown();
    event->accept();
}

} // namespace dalvora::agent
