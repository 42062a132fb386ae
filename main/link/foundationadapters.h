#pragma once
// The foundation's logs and dictionary seen through the link's interfaces.
#include "linklog.h"
#include "linkservices.h"

namespace dalvora::foundation { class Texts; }

namespace dalvora::link {

class FoundationLinkTexts final : public LinkTexts {
public:
    explicit FoundationLinkTexts(const foundation::Texts& texts) : m_texts(texts) {}
    QString ReadString(int id) const override;

private:
    const foundation::Texts& m_texts;
};

} // namespace dalvora::link
