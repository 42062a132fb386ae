#pragma once
// FormNumRediriger: the borderless deflection window over its logic, with the five preset
// labels and pictures, the subscriber list and the number field; and FormPréConfigRedirection,
// the editor of one preset.
#include "foundation/windows/builtwhenshown.h"

#include <QPoint>
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class NumRediriger;

// Built when first shown: a deflection opens it. Its size follows from the start.
class FormNumRediriger : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormNumRediriger(NumRediriger& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    // Places the window at the left edge of the window that opened it, just below it, or just
    // above it when it would leave the screen.
    void placeBelow(const QRect& opener);

    QLineEdit* TxtRedirection() const { return (ensureBuilt(), m_redirectionText); }
    QListWidget* ListeBv() const { return (ensureBuilt(), m_list); }
    QLabel* LabPreredirection(int n) const { return (ensureBuilt(), m_labels[std::size_t(n - 1)]); }
    QToolButton* CdePreRedirection(int n) const { return (ensureBuilt(), m_pictures[std::size_t(n - 1)]); }
    QPushButton* CdeOk() const { return (ensureBuilt(), m_ok); }
    QPushButton* CdeAnnuler() const { return (ensureBuilt(), m_cancel); }

protected:
    void build() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void refreshEntry();
    void fillEntry();
    void openEditor(int n);

    NumRediriger& m_logic;
    const foundation::Texts& m_texts;
    QLabel* m_labRedirection = nullptr;
    QLineEdit* m_redirectionText = nullptr;
    QListWidget* m_list = nullptr;
    std::array<QLabel*, 5> m_labels{};
    std::array<QToolButton*, 5> m_pictures{};
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPoint m_pressed;
    bool m_moving = false;
};

class FormPreConfigRedirection : public QWidget {
    Q_OBJECT
public:
    FormPreConfigRedirection(NumRediriger& logic, int n, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLineEdit* StrTxtName() const { return m_name; }
    QLineEdit* StrTxtTelephone() const { return m_telephone; }
    QPushButton* CdeOk() const { return m_ok; }
    // The preset it edits (CdeOk's Tag).
    int preset() const { return m_n; }

private:
    QLineEdit* m_name;
    QLineEdit* m_telephone;
    QPushButton* m_ok;
    int m_n;
};

} // namespace dalvora::features
