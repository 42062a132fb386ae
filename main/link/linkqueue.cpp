/*
 * Keeps events in arrival order, one item per read's frames or per other event, while the counts
 * follow single frames and their characters. A frame item whose last frame is taken stays at the
 * front, keeping that payload's bytes alive, until the next push, take, spareFrames or clear.
 */
#include "linkqueue.h"

namespace dalvora::link {

std::vector<CtiFrameView> LinkQueue::spareFrames()
{
    releaseTaken();
    std::vector<CtiFrameView> frames = std::move(m_spare);
    frames.clear();
    return frames;
}

void LinkQueue::releaseTaken()
{
    if (m_items.empty() || m_items.front().kind != Kind::Frame || m_items.front().next < m_items.front().frames.size())
        return;
    // The emptied list's capacity serves the next read, which saves an allocation.
    m_spare = std::move(m_items.front().frames);
    m_items.pop_front();
}

void LinkQueue::pushFrames(std::vector<CtiFrameView>&& frames, const QByteArray& chunk)
{
    releaseTaken();
    if (frames.empty()) {
        m_spare = std::move(frames);
        return;
    }
    Item& item = m_items.emplace_back();
    item.chunk = chunk;
    for (const CtiFrameView& frame : frames) {
        // A copy shares the bytes: the views stay valid while it lives.
        if (frame.gathered)
            item.gathered.push_back(*frame.gathered);
        m_chars += frame.payload.size();
    }
    // A read of three frames adds one item but three to the count.
    m_count += frames.size();
    item.frames = std::move(frames);
}

void LinkQueue::push(Kind kind, int number, const QString& text)
{
    releaseTaken();
    Item& item = m_items.emplace_back();
    item.kind = kind;
    item.number = number;
    item.text = text;
    ++m_count;
}

LinkQueue::Event LinkQueue::take()
{
    // A finished item must go first, or the index below would run past its frames.
    releaseTaken();
    --m_count;
    Item& item = m_items.front();
    if (item.kind != Kind::Frame) {
        Event event{item.kind, item.number, std::move(item.text), {}};
        m_items.pop_front();
        return event;
    }
    const CtiFrameView& frame = item.frames[item.next++];
    m_chars -= frame.payload.size();
    return {Kind::Frame, frame.opcode, QString(), frame.payload};
}

void LinkQueue::clear()
{
    m_items.clear();
    m_count = 0;
    m_chars = 0;
}

} // namespace dalvora::link
