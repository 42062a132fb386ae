#pragma once
// The connection object (WinsockCls, held in ObjSocket): the one way the program reaches
// the CTI server. It hides the connection window, which exists while the link does.
#include "foundation/serversender.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace dalvora::link {

class CtiLink;
class FrmWinsock;

class WinsockCls : public QObject, public foundation::FrameSink {
    Q_OBJECT
public:
    explicit WinsockCls(CtiLink& link);
    ~WinsockCls() override;

    // Creates and loads the connection window, which connects; nothing when it exists.
    void DemandeConnection();
    // Closes the link and unloads the window.
    void Deconnection();
    // 0 connecting, 1 failed or no window, 2 logged in, 3 closed.
    int EtatConnection() const;
    // One frame through the window; with no window the frame is dropped and reported.
    void SendSocket(int opcode, const QString& strData) override;
    qint32 ErrorConnection() const;
    QString ErrorDecription() const;

    // ObjFrmWinsock, or nullptr.
    FrmWinsock* window() const { return m_window; }
    // Called by the window at the end of its unload.
    void windowUnloaded(FrmWinsock* window);

private:
    CtiLink& m_link;
    QPointer<FrmWinsock> m_window;
};

} // namespace dalvora::link
