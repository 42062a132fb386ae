#pragma once
// FormNBAttente: the floating total of the waiting calls, kept up to date by the wallboard.
// It comes to the front without taking the focus unless the agent switched it off, and
// reopens where it was dragged to.
#include <QObject>
#include <QPoint>
#include <QString>

namespace dalvora::foundation { class Settings; }

namespace dalvora::queues {

class WaitingCallCounter : public QObject {
    Q_OBJECT
public:
    explicit WaitingCallCounter(const foundation::Settings& settings, QObject* parent = nullptr);

    // The first use reads the saved position.
    void ensureLoaded();
    bool isLoaded() const { return m_loaded; }
    // Top and left, twips, as loaded.
    QPoint positionTwips() const { return m_position; }

    void SetAttente(qint32 total);
    void RazAttente(qint32 ignored);
    // The close picture: hidden until the next change in the queues.
    void close();
    // After a drag: Top, then Left.
    void savePosition(QPoint twips);
    // A double-click on the number brings the wallboard to the front.
    void NbAttTxt_DblClick();

    const QString& NbAttTxt() const { return m_text; }
    bool isShown() const { return m_shown; }

Q_SIGNALS:
    void loaded();
    void changed();
    void wallboardRequested();

private:
    void setShown(bool shown);

    const foundation::Settings& m_settings;
    bool m_loaded = false;
    bool m_shown = false;
    QPoint m_position;
    QString m_text = QStringLiteral("0");
};

} // namespace dalvora::queues
