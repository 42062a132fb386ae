#pragma once
// Kit: the demonstration and trace kit window. The left half plays the outside parties of
// demonstration mode on three phones; the right half shows the two trace lists. It shows
// the kit's state and hands every click to the kit's logic; it refuses to be closed.
#include <QWidget>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace dalvora::appinterface {

class KitDemo;
class KitLinks;
class KitPhone;

class Kit : public QWidget {
    Q_OBJECT
public:
    explicit Kit(KitDemo& kit, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPhones();
    void buildScenario();
    void buildEmulation();
    void buildTraces();
    void refresh();
    // Moves the window back inside its screen's free area when a new size made it overflow.
    void keepOnScreen();
    void addTrace(int list, const QString& line);

    KitDemo& m_kit;
    KitLinks* m_background = nullptr;
    std::array<KitPhone*, 4> m_phones{};
    std::array<QLineEdit*, 4> m_phoneNumbers{};
    QLineEdit* m_sdaTel = nullptr;
    QPushButton* m_comExt = nullptr;
    QPushButton* m_consult = nullptr;
    QPushButton* m_transfertAppel = nullptr;
    QPushButton* m_trfData = nullptr;
    QLabel* m_labTrfData = nullptr;
    QCheckBox* m_pabxNortel = nullptr;
    QGroupBox* m_frameAcd = nullptr;
    QToolButton* m_traceVyl = nullptr;
    std::array<QListWidget*, 2> m_lists{};
};

} // namespace dalvora::appinterface
