#pragma once
// FormQualification, FormQualification_IN and FormQualification_OUT: the borderless picker
// over its logic, kept on top and shown without activation, dragged by its title, laid out
// by the logic's rules in twips.
#include "foundation/windows/builtwhenshown.h"

#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QTableWidget;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class QualificationPicker;

// Its widgets are built when it is first shown; its place and size are kept from the start.
class FormQualification : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormQualification(QualificationPicker& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    QTableWidget* SpreadQualif() const { return (ensureBuilt(), m_grid); }
    QToolButton* Cde_Ok() const { return (ensureBuilt(), m_ok); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void refreshEntry();
    void layOut();
    void reportGeometry();
    double dpi() const;

    QualificationPicker& m_logic;
    QString m_titleText;
    QString m_confirmText;
    QLabel* m_title = nullptr;
    QFrame* m_lineUp = nullptr;
    QTableWidget* m_grid = nullptr;
    QFrame* m_lineSepUp = nullptr;
    QLabel* m_acd = nullptr;
    QLabel* m_ref = nullptr;
    QLabel* m_tel = nullptr;
    QLabel* m_name = nullptr;
    QFrame* m_lineSepDown = nullptr;
    QToolButton* m_ok = nullptr;
};

} // namespace dalvora::features
