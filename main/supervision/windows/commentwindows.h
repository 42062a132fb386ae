#pragma once
// The board's comment editor SupVylColor (the text and colours of a comment cell, applied to
// the board's cell) and its colour legend FormAideSupVYL.
#include "supervision/cellconfiguration.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QToolButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::supervision {

class ColourQuestion;

class SupVylColorWindow : public QWidget {
    Q_OBJECT
public:
    SupVylColorWindow(CellConfiguration& cells, ColourQuestion& colours, const CommentRequest& cell,
                      const QString& savedText, const foundation::Texts& texts, QWidget* parent = nullptr);

    QLineEdit& Text_libre() { return *m_text; }
    QToolButton& x_back() { return *m_back; }
    QToolButton& x_fore() { return *m_fore; }
    QPushButton& Cde_Ok() { return *m_ok; }
    QPushButton& Cde_Appliquer() { return *m_apply; }
    QPushButton& Cde_Annuler() { return *m_cancel; }
    quint32 backColour() const { return m_backColour; }
    quint32 foreColour() const { return m_foreColour; }

Q_SIGNALS:
    // OK or Cancel: the editor is to unload.
    void unloadRequested();

private:
    void chooseBack();
    void chooseFore();
    void showColours();
    void apply();

    CellConfiguration& m_cells;
    ColourQuestion& m_colours;
    const foundation::Texts& m_texts;
    int m_row;
    int m_col;
    QString m_savedText;
    quint32 m_backColour;
    quint32 m_foreColour;
    QLineEdit* m_text;
    QToolButton* m_back;
    QToolButton* m_fore;
    QPushButton* m_ok;
    QPushButton* m_apply;
    QPushButton* m_cancel;
};

// The legend: which colour stands for which agent state.
class LegendWindow : public QWidget {
    Q_OBJECT
public:
    explicit LegendWindow(const foundation::Texts& texts, QWidget* parent = nullptr);
};

} // namespace dalvora::supervision
