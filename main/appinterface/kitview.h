#pragma once
// What the simulated server and the simulated outside parties show on the kit window: the
// connection drawings and tooltips of the three phones, the colleague-scenario buttons and
// the label of the last transfer data. The window observes it.
#include <QObject>
#include <QString>
#include <array>

namespace dalvora::appinterface {

class KitView : public QObject {
    Q_OBJECT
public:
    static constexpr int kSegmentsMax = 4;

    using QObject::QObject;

    // Segments of the connection drawing of a phone: 4 for phone 1 (1-3 to the agent, 2-4
    // to phone 3), 3 for phones 2 and 3.
    static int segmentCount(int telephone);

    // AfficherLiaisonKit: shows or hides segments 1..n of phone index.
    void AfficherLiaisonKit(int index, bool visible, int n);
    // Shows or hides segments first..last of phone index.
    void showSegments(int index, int first, int last, bool visible);
    bool segmentVisible(int telephone, int segment) const;

    // InfoBulleLigneKit: the tooltip of the phone's picture.
    void InfoBulleLigneKit(int index, const QString& text);
    QString toolTipText(int telephone) const;

    // The colleague scenario's buttons.
    bool CdeComExt() const { return m_comExt; }
    bool CdeConsult() const { return m_consult; }
    bool CdeTrfData() const { return m_trfData; }
    bool CdeTransfertAppel() const { return m_transfertAppel; }
    void setCdeComExt(bool visible);
    void setCdeConsult(bool visible);
    void setCdeTrfData(bool visible);
    void setCdeTransfertAppel(bool visible);
    // Resetting the scenario: only "Communication" shown, the data label emptied.
    void resetScenario();

    const QString& LabTrfData() const { return m_labTrfData; }
    void setLabTrfData(const QString& text);

Q_SIGNALS:
    void changed();

private:
    void set(bool& field, bool value);

    std::array<std::array<bool, kSegmentsMax + 1>, 4> m_segments{}; // [phone][segment], 1-based
    std::array<QString, 4> m_toolTips;
    bool m_comExt = true;
    bool m_consult = false;
    bool m_trfData = false;
    bool m_transfertAppel = false;
    QString m_labTrfData;
};

} // namespace dalvora::appinterface
