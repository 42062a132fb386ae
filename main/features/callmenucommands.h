#pragma once
// The call features of the call menu (AppelForm) and of the dial pad: the forwarding dialog
// of the PBX model, the cancellation of forwarding, the cancel entry of one slot,
// do-not-disturb, and the preset redirection numbers. The menus' entries are named as the
// menu models name them; the windows that show them call MenuClick.
#include "cti/menumodel.h"
#include "features/forwardingpeers.h"

#include <QObject>
#include <QString>

namespace dalvora::foundation {
class ServerSender;
class Settings;
class Texts;
} // namespace dalvora::foundation
namespace dalvora::cti {
class Pabx;
class TabRenvoi;
} // namespace dalvora::cti

namespace dalvora::features {

// The forwarding dialogs, by PBX model.
enum class ForwardingDialog { Extension, Matra, Pabx4004 };
// Who opens it: a menu entry (the call menu's MnuRenvoi, the dial pad's MnuActiveRenvoi) or
// the dial pad's forwarding picture ImgRenvoi2, which also opens the Matra dialog on 109.
enum class ForwardingOpener { Menu, Image };
ForwardingDialog forwardingDialog(qint16 typePabx, ForwardingOpener opener);

namespace menu {
inline const QString kMnuRedirection = QStringLiteral("MnuRedirection");
inline const QString kMnuRenvoi = QStringLiteral("MnuRenvoi");
inline const QString kMnuAnnulerRenvoi = QStringLiteral("MnuAnnulerRenvoi");
inline const QString kMnuDndOn = QStringLiteral("MnuDndOn");
inline const QString kMnuDndOff = QStringLiteral("MnuDndOff");
// The dial pad's forwarding menu (FormClavierMenu.MnuRenvoi).
inline const QString kMnuActiveRenvoi = QStringLiteral("MnuActiveRenvoi");
inline const QString kMnudesactiveRenvoi = QStringLiteral("MnudesactiveRenvoi");
} // namespace menu

class CallMenuCommands : public QObject, public ForwardingCancelEntries {
    Q_OBJECT
public:
    struct Services {
        foundation::Settings& settings;
        const foundation::Texts& texts;
        foundation::ServerSender& sender;
        const cti::Pabx& pabx;
        cti::TabRenvoi& forwardings;
        cti::MenuModel& callMenu; // the call menu
    };

    explicit CallMenuCommands(Services services, QObject* parent = nullptr);

    // The entry of that name of the call menu or of the dial pad's forwarding menu was picked.
    void MenuClick(const QString& name);
    // The dial pad's forwarding picture ImgRenvoi2.
    void ImgRenvoi2_Click();
    // ImgCancelRenvoi, and the call menu's MnuAnnulerRenvoi: cancels every forwarding; on the
    // Matra PBX it offers the dial pad's forwarding menu with one entry per set slot instead.
    void ImgCancelRenvoi_Click();

    void showForwardingCancel(const QString& content) override;

    // ImgCancelRenvoi of the dial pad: visible, and its tooltip.
    bool cancelVisible() const { return m_cancelVisible; }
    const QString& cancelCaption() const { return m_cancelCaption; }
    // The line-status messages show or hide it and set its tooltip.
    void setCancelVisible(bool visible) { setCancel(visible, m_cancelCaption); }
    void setCancelCaption(const QString& content) { setCancel(m_cancelVisible, content); }
    // FormClavierMenu.MnuRenvoi.
    cti::MenuModel& forwardingMenu() { return m_forwardingMenu; }

Q_SIGNALS:
    void forwardingDialogRequested(features::ForwardingDialog dialog);
    // FormNumRediriger in configuration mode.
    void presetsRequested();
    // The dial pad's forwarding menu is to pop up at the pointer.
    void forwardingMenuRequested();
    void cancelChanged();

private:
    void cancelClientForwarding();
    void setCancel(bool visible, const QString& content);

    Services m_s;
    cti::MenuModel m_forwardingMenu;
    bool m_cancelVisible = false;
    QString m_cancelCaption;
};

} // namespace dalvora::features
