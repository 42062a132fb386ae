/*
 * Holds the state behind the qualification windows: the rows to choose from, the selected row, the
 * call's labels, and the window's place. Setters fill a picker and display() shows it, while
 * Cde_Ok_Click sends the choice to the applications and the server. The ACD picker is then hidden
 * and stays loaded; the incoming and outgoing ones are unloaded, which clears their call.
 * QualificationPickers owns the three and fills a picker before showing it. Call records hold
 * references that can close a picker but do not own it.
 */
#include "features/qualificationpicker.h"

#include "common/fields.h"
#include "common/opcodes.h"
#include "cti/tabcom.h"
#include "features/cardports.h"
#include "foundation/agentidentity.h"
#include "foundation/logs.h"
#include "foundation/settings.h"
#include "platform/numbers.h"
#include "session/acdpeers.h"
#include "session/qualificationcodes.h"

#include <QPointer>
#include <algorithm>

namespace dalvora::features {

namespace {

// Narrowest width layout() works with; the two defaults below replace a stored size that is zero
// or negative.
constexpr int kMinWidth = 1600;
constexpr int kDefaultWidth = 3200;
constexpr int kDefaultHeight = 3800;

// A stored value read leniently: empty or not a number counts as 0.
int readLoose(const QString& text) { return int(platform::val(text)); }

// Read strictly: a value that is not a number leaves the property as it is.
int readStrict(const QString& text, int current)
{
    // Decimals are cut: "12.7" gives 12, while "abc" gives back current.
    const std::optional<double> v = platform::toDouble(text.trimmed());
    return v ? int(*v) : current;
}

// QString::number keeps six significant digits, so values up to 999999 are written as plain
// digits, 15360 as "15360".
QString twips(int value) { return QString::number(double(float(value))); }

// A window reference held by the call record of one index. The call table outlives the
// pickers when the program ends, so the reference lets go of a picker that is gone.
class ReferencePicker final : public cti::QualificationWindow {
public:
    ReferencePicker(QualificationPicker& picker, qint32 index) : m_picker(&picker), m_index(index) {}
    void unload() override
    {
        // The picker may have moved on to another call since this reference was made. Comparing
        // the index keeps the end of the old call from closing the window of the new one.
        if (m_picker && m_picker->isLoaded() && m_picker->IndexCom() == m_index)
            m_picker->unloadWindow();
    }

private:
    // QPointer turns null when the picker is destroyed, which is what lets the reference outlive
    // it.
    QPointer<QualificationPicker> m_picker;
    qint32 m_index;
};

} // namespace

QualificationPicker::QualificationPicker(QualifKind kind, Services services, QObject* parent)
    : QObject(parent), m_kind(kind), m_s(services)
{
}

QString QualificationPicker::section() const
{
    switch (m_kind) {
    case QualifKind::Acd: return foundation::sections::kQualif;
    case QualifKind::In: return foundation::sections::kQualifIn;
    case QualifKind::Out: break;
    }
    return foundation::sections::kQualifOut;
}

void QualificationPicker::fill(const std::vector<qint32>& codes, const QStringList& labels)
{
    m_rows.clear();
    // Entry 0 of the list is skipped, so row numbers and list indexes agree: codes {0, 12, 15}
    // give row 1 with tag 12 and row 2 with tag 15. A code without a label keeps its row, with an
    // empty label.
    for (std::size_t i = 1; i < codes.size(); ++i) {
        const QString label = qsizetype(i) < labels.size() ? labels[qsizetype(i)] : QString();
        m_rows.push_back({label, QString::number(codes[i])});
    }
    Q_EMIT changed();
    // Comes after changed() so that an observer has the new rows before it is told which one is
    // selected.
    select(1);
}

void QualificationPicker::setId_acd_ok(qint32 index)
{
    const auto& table = m_s.codes.TabQualifACD();
    // Index 0 is refused like one past the end; the grid stays as it is and nothing is sent.
    if (index < 1 || std::size_t(index) >= table.size())
        return;
    fill(table[std::size_t(index)].num_qualif, table[std::size_t(index)].text_qualif);
    m_s.window.EnvoyerData(common::opcode::ACD_VYL_QUALIFICATION, QStringLiteral("6|"));
}

void QualificationPicker::setId_RefCom(qint32 index)
{
    // Cde_Ok_Click finds the call record through this index, and ReferencePicker compares against
    // it.
    m_indexCom = index;
    const session::QualifList& list = m_kind == QualifKind::In ? m_s.codes.TabQualifIN() : m_s.codes.TabQualifOUT();
    fill(list.Num, list.Texte);
}

void QualificationPicker::setCorrespondantTel(const QString& text)
{
    m_tel = text;
    Q_EMIT changed();
}

void QualificationPicker::setCorrespondantName(const QString& text)
{
    m_name = text;
    Q_EMIT changed();
}

void QualificationPicker::setAcd_Str(const QString& text)
{
    m_acd = text;
    Q_EMIT changed();
}

void QualificationPicker::setRefcomStr(const QString& text)
{
    m_ref = text;
    Q_EMIT changed();
}

void QualificationPicker::select(int row)
{
    // Rows count from 1, so a grid of three accepts 1 to 3. Another number leaves the current
    // selection in place.
    if (row < 1 || row > int(m_rows.size()))
        return;
    m_row = row;
    Q_EMIT selectionChanged(row);
}

void QualificationPicker::doubleClickRow(int row)
{
    select(row);
    Cde_Ok_Click();
}

qint32 QualificationPicker::lineCode() const
{
    if (m_row < 1 || m_row > int(m_rows.size()))
        return 0;
    // Row 2 reads m_rows[1]. The result is 0 when no row is selected or the tag is not a number,
    // and the ACD branch of Cde_Ok_Click takes 0 as no choice.
    return platform::toInt32(m_rows[std::size_t(m_row - 1)].tag).value_or(0);
}

QString QualificationPicker::rowLabel() const
{
    if (m_row < 1 || m_row > int(m_rows.size()))
        return {};
    return m_rows[std::size_t(m_row - 1)].label;
}

void QualificationPicker::Cde_Ok_Click()
{
    if (m_kind == QualifKind::Acd) {
        const qint32 code = lineCode();
        // The applications get this event even with code 0; the return below then leaves the
        // picker open and the server without a message.
        m_s.events.EnvoyerQualification(m_acd, code, rowLabel(), m_ref, m_tel);
        if (code == 0)
            return;
        m_s.window.EnvoyerData(common::opcode::ACD_VYL_QUALIFICATION, common::FieldString().add(code).text());
        SavPositionQualif();
        hidePicker();
        return;
    }
    if (m_row == 0)
        return;
    const qint32 code = lineCode();
    // Read while m_indexCom still points at the call; the same number goes to the applications as
    // text and to the server.
    const qint32 refCom = m_s.calls[m_indexCom].RefCom;
    m_s.events.EnvoyerQualification(m_kind == QualifKind::In ? QStringLiteral("IN") : QStringLiteral("OUT"), code,
                                    rowLabel(), QString::number(refCom), m_tel);
    m_s.window.EnvoyerData(common::opcode::ACD_VYL_QUALIFICATION_INOUT,
                           common::FieldString().add(m_s.identity.nameBv()).add(code).add(refCom).text());
    SavPositionQualif();
    // Clearing the record's reference may free the last one; the picker itself stays.
    m_s.calls[m_indexCom].FenetreQualif.reset();
    // Has to follow the reset above: unloading sets m_indexCom to 0, and the reset would then
    // reach record 0.
    unloadWindow();
}

void QualificationPicker::display()
{
    // A picker that was merely hidden is still loaded, so it comes back where it was without
    // reading the settings again.
    if (!m_loaded) {
        m_loaded = true;
        m_geometry = readPosition(m_screen);
        Q_EMIT placeRequested(m_geometry);
    }
    m_visible = true;
    Q_EMIT showRequested();
}

void QualificationPicker::moveTo(const QPoint& twipsPoint)
{
    m_geometry.moveTopLeft(twipsPoint);
    Q_EMIT placeRequested(m_geometry);
}

void QualificationPicker::hidePicker()
{
    if (!m_visible)
        return;
    m_visible = false;
    Q_EMIT hideRequested();
}

void QualificationPicker::unloadWindow()
{
    // A hidden picker passes this test and still stores its place; a second call does nothing and
    // emits nothing.
    if (!m_loaded)
        return;
    SavPositionQualif();
    m_loaded = false;
    m_visible = false;
    m_row = 0;
    m_rows.clear();
    m_indexCom = 0;
    m_tel.clear();
    m_name.clear();
    m_acd.clear();
    m_ref.clear();
    Q_EMIT unloadRequested();
}

QRect QualificationPicker::readPosition(const QSize& screen) const
{
    const foundation::Settings& st = m_s.settings;
    const QString sec = section();
    QRect g = kDesign;
    // A missing Left reads as 0, which leads to the centring below. Top does the same for the ACD
    // picker, while the other two fall back to the designed 1200.
    int left = readLoose(st.LireParam(sec, foundation::keys::kLeft));
    int top = m_kind == QualifKind::Acd ? readLoose(st.LireParam(sec, foundation::keys::kTop))
                                        : readStrict(st.LireParam(sec, foundation::keys::kTop), g.top());
    int width = readStrict(st.LireParam(sec, foundation::keys::kWidth), g.width());
    if (width <= 0)
        width = kDefaultWidth;
    int height = readStrict(st.LireParam(sec, foundation::keys::kHeight), g.height());
    if (height <= 0)
        height = kDefaultHeight;
    m_s.logs.TraceInfo(QStringLiteral("Frm_Qualification Start load : Top : ") + QString::number(top)
                       + QStringLiteral(" Left : ") + QString::number(left));
    // Zero or less in either coordinate counts as no usable place. The top-left corner then goes
    // to the middle of the screen: with nothing stored and a screen of 15360 by 11520, the result
    // is left 7680, top 5760, width 3200, height 3800. A stored width is kept, a stored height is
    // not.
    if (left <= 0 || top <= 0) {
        top = screen.height() / 2;
        left = screen.width() / 2;
        height = kDefaultHeight;
    }
    m_s.logs.TraceInfo(QStringLiteral("Frm_Qualification End load : Top : ") + QString::number(top)
                       + QStringLiteral(" Left : ") + QString::number(left));
    return {left, top, width, height};
}

void QualificationPicker::setGeometryTwips(const QRect& twipsRect, const QSize& screen)
{
    m_geometry = twipsRect;
    m_screen = screen;
}

void QualificationPicker::SavPositionQualif() const
{
    const QRect& g = m_geometry;
    m_s.logs.TraceInfo(QStringLiteral("Frm_Qualification Save : Top : ") + QString::number(g.top())
                       + QStringLiteral(" Left : ") + QString::number(g.left()) + QStringLiteral(" Width : ")
                       + QString::number(g.width()));
    m_s.logs.TraceInfo(QStringLiteral("Frm_Qualification Save : Screen.Width : ") + QString::number(m_screen.width())
                       + QStringLiteral(" Screen.Height : ") + QString::number(m_screen.height()));
    const QString sec = section();
    // A corner off the screen is not written, so the last good value stays: on a screen 15360
    // wide, a left of 15400 is skipped. Zero is skipped too, since readPosition takes it as no
    // place. Until setGeometryTwips has given a screen, m_screen has a width and height of -1 and
    // neither coordinate is stored.
    if (g.left() > 0 && g.left() < m_screen.width())
        m_s.settings.EcrireParam(sec, foundation::keys::kLeft, twips(g.left()));
    if (g.top() > 0 && g.top() < m_screen.height())
        m_s.settings.EcrireParam(sec, foundation::keys::kTop, twips(g.top()));
    m_s.settings.EcrireParam(sec, foundation::keys::kWidth, twips(g.width()));
    m_s.settings.EcrireParam(sec, foundation::keys::kHeight, twips(g.height()));
}

PickerLayout QualificationPicker::layout(const QSize& window) const
{
    PickerLayout l;
    const int w = std::max(window.width(), kMinWidth);
    const int h = window.height();
    const bool acd = m_kind == QualifKind::Acd;
    l.width = w;
    l.labWindows = {0, 0, w - 120, kTitleHeight};
    l.lineUpY = kTitleHeight;
    // Height kept free under the grid: more for the ACD line, and 200 more when there is a name to
    // show.
    const int margin = acd ? (m_name.isEmpty() ? 1350 : 1550) : (m_name.isEmpty() ? 1100 : 1300);
    // In a window of 3200 by 3800, an ACD picker with a name gets a grid from y 330, 3800 - 1550 =
    // 2250 high. A window lower than the margin gets a grid of height 0 instead of a negative one.
    l.grid = {0, l.lineUpY + 30, w - 100, std::max(0, h - margin)};
    l.cdeOk = {w - (kButtonSize + 100), h - 450, kButtonSize, kButtonSize};
    // QRect::bottom() is top + height - 1, hence the + 1. In the same example the separator is at
    // 2580, and the ACD, number and name lines start at 2610, 2850 and 3090.
    l.lineSepUpY = l.grid.bottom() + 1;
    int y = l.lineSepUpY + 30;
    if (acd) {
        l.acdStr = {30, y, w - 30, kLabelHeight};
        y += kLabelHeight;
    }
    l.correspondentTel = {30, y, w - 30, kLabelHeight};
    y += kLabelHeight;
    l.correspondentName = {30, y, w - 30, kLabelHeight};
    // Closes under the last label in use: 3330 + 10 = 3340 in that example, just above the button
    // at 3350.
    l.lineSepDownY = (m_name.isEmpty() ? l.correspondentTel.bottom() + 1 : l.correspondentName.bottom() + 1) + 10;
    return l;
}

std::shared_ptr<cti::QualificationWindow> QualificationPicker::referenceFor(qint32 index)
{
    return std::make_shared<ReferencePicker>(*this, index);
}

QualificationPickers::QualificationPickers(QualificationPicker::Services services, QObject* parent)
    : QObject(parent), m_acd(QualifKind::Acd, services), m_in(QualifKind::In, services),
      m_out(QualifKind::Out, services)
{
}

void QualificationPickers::showAcd(int index, const QString& tel, const QString& name, const QString& acd,
                                       const QString& ref)
{
    m_acd.setId_acd_ok(index);
    m_acd.setCorrespondantTel(tel);
    m_acd.setCorrespondantName(name);
    m_acd.setAcd_Str(acd);
    m_acd.setRefcomStr(ref);
    // Shown last, so the window appears with this call's labels already in place.
    m_acd.display();
}

std::shared_ptr<cti::QualificationWindow> QualificationPickers::openForCall(bool incoming, const QString& tel,
                                                                                const QString& name, qint32 index)
{
    QualificationPicker& p = incoming ? m_in : m_out;
    p.setCorrespondantTel(tel);
    p.setCorrespondantName(name);
    // Taking over the picker for record 5 while it still serves record 3 makes the reference held
    // by record 3 ineffective.
    p.setId_RefCom(index);
    p.display();
    return p.referenceFor(index);
}

// The pickers are members, so they are still alive while this body runs; the services they refer
// to must be alive as well, since unloading writes settings and traces.
QualificationPickers::~QualificationPickers()
{
    // The end of the program unloads them, which stores their places.
    for (QualificationPicker* p : {&m_acd, &m_in, &m_out})
        p->unloadWindow();
}

void QualificationPickers::hideAcd() { m_acd.hidePicker(); }

void QualificationPickers::centreAcd()
{
    // Covers a loaded picker even when it is hidden. An unloaded one needs no move, because its
    // next display() reads the settings again.
    if (m_acd.isLoaded())
        m_acd.moveTo(QPoint(m_acd.screenSize().width() / 2, m_acd.screenSize().height() / 2));
}

} // namespace dalvora::features
