#pragma once
// The local date and time in one format, to the second: formatted once per second however
// often it is asked for. The second is the coarse clock's (see coarseSecondsSinceEpoch), as
// the logs' stamps are.
#include <QString>

namespace dalvora::platform {

class SecondText {
public:
    explicit SecondText(QString format) : m_format(std::move(format)) {}

    // The current local time in the format.
    const QString& now();

private:
    QString m_format;
    qint64 m_second = -1;
    QString m_text;
};

} // namespace dalvora::platform
