#pragma once
// The call labels of the communications window: CallRef(1..10) mirror the first ten items
// of the call list (caption = item text, tag = item tag), each with its duration label
// TimeCallRef(i), and the marker Select_Call sits under the label of the selected item.
// The window lays the labels out, tells this model where they end, and draws what it holds.
#include <QObject>
#include <QString>
#include <array>
#include <climits>

namespace dalvora::cti {

class CommunicationList;

class CallLabels : public QObject {
    Q_OBJECT
public:
    static constexpr int kLabelCount = 10;
    // The marker's top is the selected label's bottom less this, in twips.
    static constexpr int kMarkerRaise = 7;

    struct Label {
        QString caption;
        QString tag;
        bool visible = false;     // CallRef(i)
        bool timeVisible = false; // TimeCallRef(i)
    };

    struct Marker {
        int label = 0;  // the label it marks, 1..10; 0 before the first placing
        int top = 0;    // twips
        bool visible = false;
        QString tag;    // the marked label's number as decimal text
    };

    explicit CallLabels(CommunicationList& list, QObject* parent = nullptr);

    // Affichage_ecran_telephonique: copies the list into the labels and moves the marker.
    void Affichage_ecran_telephonique();

    // The window's layout: the bottom edge (top + height) of each label and the top of the
    // line LineMax, in twips. A label that reaches LineMax is hidden. Until the window
    // gives it, every label fits.
    void setGeometryTwips(const std::array<int, kLabelCount>& bottomLabels, int lineMax);

    // CallRef(i), 1..10; a blank label out of range.
    const Label& CallRef(int i) const;
    const Marker& Select_Call() const { return m_marker; }

    // A click on CallRef(i) selects the list item whose tag is exactly that label's tag.
    void CallRef_Click(int i);

Q_SIGNALS:
    void changed();

private:
    static bool inRange(int i) { return i >= 1 && i <= kLabelCount; }
    void wipe(int i);

    CommunicationList& m_list;
    std::array<Label, kLabelCount + 1> m_labels; // index 0 unused
    std::array<int, kLabelCount + 1> m_bottom{};
    int m_lineMax = INT_MAX;
    Marker m_marker;
    Label m_blank;
};

} // namespace dalvora::cti
