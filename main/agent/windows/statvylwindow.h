#pragma once
// The statistics window StatVYL: one row of six figures under their headings, on coloured
// panels, with lines parting the call, wrap-up and unavailability figures. It shows what the
// StatVyl logic holds; closing it unloads it. Built when first shown: the agent opens it from
// the menu.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>
#include <array>

class QLabel;

namespace dalvora::foundation { class Texts; }

namespace dalvora::agent {

class StatVyl;

class StatVylWindow : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    StatVylWindow(StatVyl& logic, const foundation::Texts& texts, QWidget* parent = nullptr);

    // NbAppel, MoyCom, CumulCom, MoyAppel, CumulAppel, CumulIndispo.
    QLabel* fieldValue(int index) const { return (ensureBuilt(), m_values.at(std::size_t(index))); }
    QLabel* header(int index) const { return (ensureBuilt(), m_headers.at(std::size_t(index))); }

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();
    void applyFigures();

    StatVyl& m_logic;
    const foundation::Texts& m_texts;
    std::array<QLabel*, 6> m_headers{};
    std::array<QLabel*, 6> m_values{};
};

} // namespace dalvora::agent
