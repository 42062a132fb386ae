#pragma once
// The DDE side of the CRM link set-up for GoldMine and ServiceCenter, and the logic of the
// window FrmInitGoldmine that the set-up opens when the CRM application does not answer:
// the agent starts the application and tries the link again from there.
#include "foundation/textids.h"

#include <QObject>
#include <QString>

namespace dalvora::platform { class DdeLink; }
namespace dalvora::foundation { class Settings; }

namespace dalvora::integrations {

class CrmDdeSetUp : public QObject {
    Q_OBJECT
public:
    // The dictionary texts of the window's message.
    static constexpr int kGoldmineText = textids::kGoldMineIsNotAnsweringStart;
    static constexpr int kServiceCenterText = textids::kServiceCenterIsNotAnsweringStart;

    CrmDdeSetUp(platform::DdeLink& lab, const foundation::Settings& settings, QObject* parent = nullptr)
        : QObject(parent), m_lab(lab), m_settings(settings)
    {
    }

    // The set-up of link kinds 2 (GoldMine: the link stays open for the later requests) and
    // 3 (ServiceCenter: the link is only tested). Other kinds are not DDE links.
    void InitAppliInformatique(qint16 kind);
    // CdeEssai of FrmInitGoldmine: starts the link of the kind again. True: the window closes,
    // false: nobody answered yet and it stays open.
    bool CdeEssai_Click(qint16 kind);

Q_SIGNALS:
    // FrmInitGoldmine is to be shown without blocking, with the dictionary text textId.
    void initWindowRequested(qint16 kind, int textId);

private:
    // The link's topic for the kind; empty for a kind that has none.
    QString topic(qint16 kind) const;
    // Starts the link; false when no application answered.
    bool start(const QString& topic);

    platform::DdeLink& m_lab;
    const foundation::Settings& m_settings;
};

} // namespace dalvora::integrations
