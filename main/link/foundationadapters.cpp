/*
 * Answers the link's text lookups from the foundation's texts.
 */
#include "foundationadapters.h"

#include "foundation/texts.h"

namespace dalvora::link {

QString FoundationLinkTexts::ReadString(int id) const { return m_texts.ReadString(id); }

} // namespace dalvora::link
