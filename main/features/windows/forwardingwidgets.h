#pragma once
// The parts that the three forwarding dialogs share: the destination frame with its
// voice-mail box and, in two of them, the subscriber grid; the pause frame; and the shared
// geometry in twips.
#include <QGroupBox>

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QTableWidget;
class QVBoxLayout;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class DestinationFrame;
class ForwardingGeometry;
class SubscriberGrid;

// FrameDestinataire: CheckRenvMV, PosteDestinataire and, when grid is given, SpreadBV.
class DestinationBox : public QGroupBox {
    Q_OBJECT
public:
    DestinationBox(DestinationFrame& frame, SubscriberGrid* grid, const foundation::Texts& texts,
                   QWidget* parent = nullptr);

    QCheckBox* CheckRenvMV() const { return m_check; }
    QLineEdit* PosteDestinataire() const { return m_extension; }
    QTableWidget* SpreadBV() const { return m_spread; }

Q_SIGNALS:
    // A subscriber row (0-based) was double-clicked.
    void subscriberChosen(int row);

private:
    void refreshEntry();
    void fillGrid();

    DestinationFrame& m_frame;
    SubscriberGrid* m_grid;
    QCheckBox* m_check;
    QLineEdit* m_extension;
    QTableWidget* m_spread = nullptr;
};

// FrameTypePause: the personal pause (default) or the administrative one.
class PauseBox : public QGroupBox {
    Q_OBJECT
public:
    PauseBox(bool administrative, const foundation::Texts& texts, QWidget* parent = nullptr);
    QRadioButton* OptionPauseAdministrativeRenvoi() const { return m_administrative; }

Q_SIGNALS:
    void administrativeChanged(bool administrative);

private:
    QRadioButton* m_administrative;
};

// The window's frame geometry to and from the shared section, in twips.
void restoreWindowGeometry(QWidget& window, const ForwardingGeometry& geometry);
void storeGeometry(const QWidget& window, const ForwardingGeometry& geometry);
// The resize rule: a fixed width and a least height, in twips.
void forceSize(QWidget& window, int widthTwips, int minHeightTwips);
// A frame's column of options and fields, set close so that every frame of a dialog stands
// whole at its designed height with the subscriber list still showing its rows.
QVBoxLayout* frameLayout(QGroupBox* frame);

} // namespace dalvora::features
