#pragma once
// What the three park cards share: loaded on the server's first message about them and
// unloaded by their buttons or by the end of their park; shown on top without taking the
// focus; the park window and the notice come back where they were last left (their own
// settings section), the list is placed by its owner. Sizes and places are in twips.
#include "features/parkpeers.h"

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

namespace dalvora::features {

// A typed comment as one field of a message: its line breaks travel as blanks.
QString commentOnOneLine(const QString& text);

class ParkCard : public QObject {
    Q_OBJECT
public:
    bool loaded() const { return m_loaded; }
    // Left and Top.
    QPoint position() const { return m_position; }
    QSize boxSize() const { return m_size; }
    // The title bar: at the top-left corner, as wide as the window less 80.
    int barWidth() const { return m_size.width() - 80; }

    // The window was dragged there.
    void moveTo(QPoint position) { m_position = position; }
    // Closes the card; the park window and the notice keep their place for the next time.
    void unload();
    // A loaded card comes on top, without the focus.
    void display();

Q_SIGNALS:
    void changed();
    // The card is to come on top, without the focus.
    void shown();

protected:
    // section: where the place is kept; empty for none.
    ParkCard(const ParkServices& services, QString section, QSize boxSize);
    // Loads the card when it is not loaded: at its kept place, or at the top of the screen
    // 1000 twips from its right edge when none is kept (which is then written).
    void load();
    void setHeight(int frameHeight) { m_size.setHeight(frameHeight); }
    void setPosition(QPoint position) { m_position = position; }
    // Reached at every unload, before the card goes.
    virtual void reset() {}
    void trace(const QString& text) const;

    const ParkServices m_s;

private:
    const QString m_section;
    const QSize m_initialSize;
    QSize m_size;
    QPoint m_position;
    bool m_loaded = false;
};

} // namespace dalvora::features
