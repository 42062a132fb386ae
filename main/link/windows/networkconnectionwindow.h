#pragma once
// The connection window "Connection Réseau" on screen: hidden unless the agent's Debug
// setting asks for it, it then shows the link status (EtatSock) of the current connection.
#include <QPointer>
#include <QWidget>

class QLabel;

namespace dalvora::link {

class CtiLink;
class FrmWinsock;

class NetworkConnectionWindow : public QWidget {
    Q_OBJECT
public:
    explicit NetworkConnectionWindow(CtiLink& link, QWidget* parent = nullptr);

    QLabel* EtatSock() const { return m_etatSock; }

private:
    void follow(FrmWinsock* window);

    QLabel* m_etatSock;
    QPointer<FrmWinsock> m_window;
};

} // namespace dalvora::link
