#pragma once
// FormQualification, FormQualification_IN and FormQualification_OUT: the borderless picker
// over its logic, kept on top and shown without activation, dragged by its title, laid out
// by the logic's rules in twips.
#include <QWidget>

class QFrame;
class QLabel;
class QTableWidget;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class QualificationPicker;

class FormQualification : public QWidget {
    Q_OBJECT
public:
    FormQualification(QualificationPicker& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    QTableWidget* SpreadQualif() const { return m_grid; }
    QToolButton* Cde_Ok() const { return m_ok; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void refreshEntry();
    void layOut();
    void reportGeometry();
    double dpi() const;

    QualificationPicker& m_logic;
    QLabel* m_title;
    QFrame* m_lineUp;
    QTableWidget* m_grid;
    QFrame* m_lineSepUp;
    QLabel* m_acd = nullptr;
    QLabel* m_ref = nullptr;
    QLabel* m_tel;
    QLabel* m_name;
    QFrame* m_lineSepDown;
    QToolButton* m_ok;
};

} // namespace dalvora::features
