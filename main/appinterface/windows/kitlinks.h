#pragma once
// The kit's background picture with the connection drawings of the three phones: red for
// phone 1, green for phone 2, blue for phone 3; each segment shows as the kit's view says.
#include <QWidget>

namespace dalvora::appinterface {

class KitView;

class KitLinks : public QWidget {
    Q_OBJECT
public:
    explicit KitLinks(const KitView& view, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const KitView& m_view;
};

} // namespace dalvora::appinterface
