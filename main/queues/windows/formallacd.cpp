/*
 * Shows the wallboard's tiles as pairs of labels, a count and a queue name, and sends clicks,
 * closing and size changes back to the QueueWallboard. build() creates the labels once, and from
 * then on refill() updates their texts while layoutContent() decides which pairs fit and are
 * visible. The wallboard's signals are connected from construction, so the handlers must also work
 * while the label vectors are still empty. Geometry travels both ways: taken over on loaded, saved
 * after a layout.
 */
#include "queues/windows/formallacd.h"

#include "foundation/windows/windowhelpers.h"
#include "queues/queuewallboard.h"

#include <QLabel>
#include <QMouseEvent>

namespace dalvora::queues {

namespace {
constexpr QSize kCountTile(25, 17);
constexpr QSize kNameTile(183, 17);
// The tile height is also the row pitch: the third count tile has its top at 24 + 2 * 17 = 58.
constexpr QPoint kCountTile1(22, 24);
constexpr QPoint kNameTile1(52, 27);
// Read as 0x00BBGGRR: red C0, green 40, blue 00.
constexpr quint32 kCountColour = 0x0040C0;
} // namespace

FormAllACD::FormAllACD(QueueWallboard& wallboard, const platform::Clock& clock,
                       const foundation::Durations& durations, QWidget* parent)
    : BuiltWhenShown(clock, durations, kWallboardMinWidthTwips, parent), m_wallboard(wallboard)
{
    setObjectName(QStringLiteral("FormAllACD"));
    setWindowTitle(QStringLiteral("Liste desAttentes sur ACD"));
    connect(&m_wallboard, &QueueWallboard::loaded, this,
            [this] { setGeometryTwips(m_wallboard.geometryTwips()); });
    connect(&m_wallboard, &QueueWallboard::tilesChanged, this, &FormAllACD::refill);
    connect(&m_wallboard, &QueueWallboard::shownChanged, this, &WallboardWindow::showTopmost);
    connect(this, &WallboardWindow::closeClicked, &m_wallboard, &QueueWallboard::hide);
}

void FormAllACD::build()
{
    QFont countFont(QStringLiteral("Arial"));
    countFont.setPointSize(12);
    countFont.setBold(true);
    QFont nameFont(QStringLiteral("Arial"));
    nameFont.setPointSizeF(8.25);
    for (int i = 0; i < QueueWallboard::kTilePairs; ++i) {
        auto* count = new QLabel(QStringLiteral("0"), this);
        count->setObjectName(QStringLiteral("GC_NbAtt_%1").arg(i + 1));
        count->setTextFormat(Qt::PlainText);
        count->setAlignment(Qt::AlignCenter);
        count->setFont(countFont);
        count->setStyleSheet(QStringLiteral("color: %1;").arg(foundation::windowsColour(kCountColour).name()));
        count->setGeometry(QRect(kCountTile1 + QPoint(0, i * kCountTile.height()), kCountTile));
        count->installEventFilter(this);
        // Labels start hidden; layoutContent() shows those that have a tile and fit.
        count->hide();
        auto* name = new QLabel(this);
        name->setObjectName(QStringLiteral("GC_Att_%1").arg(i + 1));
        name->setTextFormat(Qt::PlainText);
        name->setFont(nameFont);
        name->setGeometry(QRect(kNameTile1 + QPoint(0, i * kNameTile.height()), kNameTile));
        name->installEventFilter(this);
        name->hide();
        addContent(count);
        addContent(name);
        m_counts.push_back(count);
        m_names.push_back(name);
    }
    // The tiles take the texts and places they would have had all along; the geometry the
    // wallboard saved is already its own.
    setTexts();
    // relayout() leads to layoutContent(), which would otherwise save the geometry just because
    // the tiles were built.
    m_building = true;
    relayout();
    m_building = false;
}

void FormAllACD::refill()
{
    setTexts();
    relayout();
}

void FormAllACD::setTexts()
{
    const std::vector<QueueTile>& tiles = m_wallboard.tiles();
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        // Labels past the last tile keep their old text, which does no harm as layoutContent()
        // hides them. Tiles beyond the number of labels are left out.
        if (i < tiles.size()) {
            m_counts[i]->setText(tiles[i].count);
            m_names[i]->setText(tiles[i].name);
        }
    }
}

void FormAllACD::layoutContent()
{
    // Names stretch to the right edge piece: at an inner width of 200 that piece starts at 179,
    // which leaves 179 - 52 = 127 pixels.
    const int nameWidth = frame().piece(FramePiece::RightMid).left() - kNameTile1.x();
    const std::size_t assigned = m_wallboard.tiles().size();
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        QLabel* count = m_counts[i];
        // At an inner height of 100 the limit is 91. The tiles end at 41, 58, 75 and 92, so three
        // are shown.
        const bool shown = i < assigned && count->geometry().bottom() + 1 < frame().bottomLimit;
        count->setVisible(shown);
        m_names[i]->setVisible(shown);
        m_names[i]->resize(nameWidth, kNameTile.height());
    }
    // Until the wallboard has loaded, a save would replace its stored geometry with the window's
    // initial one.
    if (m_wallboard.isLoaded() && !m_building)
        m_wallboard.saveGeometry(geometryTwips());
}

bool FormAllACD::eventFilter(QObject* watched, QEvent* event)
{
    const auto count = std::find(m_counts.begin(), m_counts.end(), watched);
    if (count != m_counts.end() && event->type() == QEvent::MouseButtonRelease) {
        // The position in the vector is the tile's index from 0, while the wallboard numbers its
        // tiles from 1.
        m_wallboard.GC_NbAtt_Click(int(count - m_counts.begin()) + 1);
        return true;
    }
    const auto name = std::find(m_names.begin(), m_names.end(), watched);
    if (name != m_names.end() && event->type() == QEvent::MouseButtonDblClick) {
        m_wallboard.GC_Att_DblClick(int(name - m_names.begin()) + 1);
        return true;
    }
    return WallboardWindow::eventFilter(watched, event);
}

} // namespace dalvora::queues
