/*
 * Adapts a component to a C host: arguments come in as UTF-8 texts, results leave as an int, and
 * events go to a callback as arrays of C strings. Each event also adds to g_raised and ends the
 * current wait, which is how waitForEvents returns early and knows its count.
 */
#include "hostedvyl.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <vector>

namespace dalvora::component {

namespace {

int g_raised = 0;                 // events raised to the hosts on this thread
QEventLoop* g_waiting = nullptr; // the wait of waitForEvents, ended by the next event

QByteArray text(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? QByteArrayLiteral("-1") : QByteArrayLiteral("0");
    return v.toString().toUtf8();
}

// True is -1, not 1, as in the event texts; a text that is no number gives 0.
int result(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1 : 0;
    return v.toInt();
}

} // namespace

HostedVYL::HostedVYL(std::unique_ptr<QObject> object, ComponentVYL& component, VylEventHandler handler,
                     void* context)
    : m_object(std::move(object)), m_component(component), m_handler(handler), m_context(context)
{
    QObject::connect(&m_component, &ComponentVYL::evenement, m_object.get(),
                     [this](qint32 dispid, const QVariantList& arguments) { raise(dispid, arguments); });
}

// The DISPID is checked first because the component's invoke gives an empty QVariant both for an
// unknown member and for one that returns nothing.
bool HostedVYL::invoke(qint32 dispid, const QByteArrayList& arguments, int& value)
{
    if (!memberFromDispid(dispid, m_component.build().host))
        return false;
    QVariantList args;
    for (const QByteArray& a : arguments)
        args << QString::fromUtf8(a);
    value = result(m_component.invoke(dispid, args));
    return true;
}

void HostedVYL::raise(qint32 dispid, const QVariantList& arguments) const
{
    ++g_raised;
    if (g_waiting)
        g_waiting->quit();
    if (!m_handler)
        return;
    const std::optional<Event> e = eventFromDispid(dispid, m_component.build().host);
    const QByteArray name = e ? eventName(*e).toLatin1() : QByteArray();
    QByteArrayList texts;
    std::vector<const char*> pointers;
    for (const QVariant& a : arguments)
        texts << text(a);
    for (const QByteArray& t : texts)
        pointers.push_back(t.constData());
    // The pointers lead into name and texts, so they hold only during this call.
    m_handler(m_context, dispid, name.constData(), int(pointers.size()), pointers.data());
}

int HostedVYL::waitForEvents(int milliseconds)
{
    if (!QCoreApplication::instance())
        return 0;
    const int before = g_raised;
    QEventLoop loop;
    QTimer::singleShot(qMax(0, milliseconds), &loop, &QEventLoop::quit);
    // Waits can nest: the inner one takes the events, then the outer one is put back.
    QEventLoop* outer = g_waiting;
    g_waiting = &loop;
    loop.exec();
    g_waiting = outer;
    return g_raised - before;
}

} // namespace dalvora::component
