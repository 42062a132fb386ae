#pragma once
// SupVylSystray: the supervisor's icon in the notification area, loaded by a log-in that
// grants supervision and unloaded with the session. A left press opens the board in display
// mode, the next one closes it; a press that arrives while the last one is being handled is
// dropped.
#include <QObject>
#include <QString>

namespace dalvora::foundation { class Texts; }

namespace dalvora::supervision {

class SupervisionOwner;

class SupVylSystray : public QObject {
    Q_OBJECT
public:
    // The mouse messages the icon reports.
    static constexpr int kLeftButtonDown = 513;
    static constexpr int kLeftDoubleClick = 515;
    // The notification area keeps 63 characters of a tip.
    static constexpr int kTipLength = 63;

    SupVylSystray(SupervisionOwner& owner, const foundation::Texts& texts, QObject* parent = nullptr);

    void load();
    void unload();
    bool loaded() const { return m_loaded; }
    // Text 705, cut to what the notification area keeps.
    QString tip() const;

    // A mouse message on the icon.
    void trayMessage(int message);

Q_SIGNALS:
    void loadedChanged(bool loaded);

private:
    SupervisionOwner& m_owner;
    const foundation::Texts& m_texts;
    bool m_loaded = false;
    bool m_trayOccupe = false;
};

} // namespace dalvora::supervision
