/*
 * Shows the agent's directory in an editable grid, and leaves storage, sorting, searching and
 * dialling to the DirectoryBook it is given. The constructor builds every widget, restores the
 * window's place, opens the book and binds its model; after that each rowsChanged binds again.
 * User actions read the grid's current cell or selection, call the book with row and column
 * numbers, and most hand the focus back to the find box. Row numbers hold only until the book
 * sorts again, so they are taken fresh for each action. Closing detaches the grid before the book
 * shuts down.
 */
#include "formannuairevyl.h"

#include "gridcolumns.h"
#include "history/agentschema.h"
#include "history/directorybook.h"
#include "foundation/texts.h"
#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace dalvora::history {

namespace {

using C = DirectoryBook::TableColumn;
// Text ids by column index. A 0 marks a dial button column, which bindModel heads with a blank
// instead of looking up a text.
constexpr int kHeaders[C::kColumns] = {textids::kCompany, textids::kDirectoryName, textids::kDirectoryFirstName, 0, textids::kDirectNumber, 0, textids::kCompanyNumber, 0, textids::kMobile};
// The numbers as wide as their texts, the dial buttons at their design widths; the company,
// name and first name share the rest of the grid, so every column stands whole in the window.
const QList<ColumnFit> kFits = {{ColumnFit::Rest},        {ColumnFit::Rest},  {ColumnFit::Rest},
                                {ColumnFit::Units, 3.00}, {ColumnFit::Texts}, {ColumnFit::Units, 3.37},
                                {ColumnFit::Texts},       {ColumnFit::Units, 3.25}, {ColumnFit::Texts}};
// The design client area, twips.
constexpr QSize kDesign(9750, 5415);

// Looks the column up by its exact schema name. An unknown name gives 0, and a QLineEdit with a
// maximum length of 0 accepts no character, so the names passed in this file must match the
// schema's spelling.
int fieldWidth(const char* field)
{
    for (const schema::Column& c : schema::kAnnuaire)
        if (qstrcmp(c.name, field) == 0)
            return c.width;
    return 0;
}

// The object name is read as Latin-1 and the icon comes from the parent's current style. The
// parent owns the button.
QToolButton* pictureButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setIcon(parent->style()->standardIcon(icon));
    b->setIconSize(QSize(24, 24));
    b->setAutoRaise(true);
    return b;
}

} // namespace

// The book, the texts and the questions are kept by reference, the last one inside the
// writeRefused handler, so all three must outlive the window.
FormAnnuaireVYL::FormAnnuaireVYL(DirectoryBook& book, const foundation::Texts& texts,
                                 foundation::UserQuestions& questions, QWidget* parent)
    : QWidget(parent, Qt::Window), m_book(book), m_texts(texts), m_noFileModel(0, C::kColumns)
{
    // Connected ahead of openUp, so a write refused while the book opens is reported too.
    connect(&m_book, &DirectoryBook::writeRefused, this,
            [this, &questions](const QString& error) { showRefusedWrite(*this, questions, error); });
    setObjectName(QStringLiteral("FormAnnuaireVYL"));
    auto* layout = new QVBoxLayout(this);
    auto* bar = new QMenuBar(this);
    m_tools = bar->addMenu(QString());
    m_tools->setObjectName(QStringLiteral("MnuOutils"));
    m_sortMenu = m_tools->addMenu(QString());
    m_sortMenu->setObjectName(QStringLiteral("MnuTri"));
    // Each entry carries its grid column as data: the click passes it to headerClick, and setTexts
    // uses it to find the entry's caption in kHeaders. Only columns with a text id belong here.
    const std::pair<const char*, int> sorts[] = {
        {"MnuTriSociété", C::kSociete}, {"MnuTriNom", C::kNom}, {"MnuTriTel1", C::kTel1},
        {"MnuTriTel2", C::kTel2},       {"MnuTriTel3", C::kTel3}};
    for (const auto& [name, column] : sorts) {
        QAction* a = m_sortMenu->addAction(QString());
        // UTF-8, because MnuTriSociété has accented letters; the plain ASCII names elsewhere go
        // through fromLatin1.
        a->setObjectName(QString::fromUtf8(name));
        a->setData(column);
        // The init capture copies the column out of the structured binding, which is gone when the
        // menu entry is used.
        connect(a, &QAction::triggered, this, [this, column = column] { headerClick(column); });
    }
    m_delRecord = m_tools->addAction(QString());
    m_delRecord->setObjectName(QStringLiteral("MnuDelRecord"));
    connect(m_delRecord, &QAction::triggered, this, [this] {
        deleteSelection();
        m_find->setFocus();
    });
    m_addNumber = m_tools->addAction(QStringLiteral("Ajout numéro en fin de communication"));
    m_addNumber->setObjectName(QStringLiteral("MnuAjouteTel"));
    m_addNumber->setCheckable(true);
    // triggered answers the user's choice and not a setChecked from code, so showing a state does
    // not write it back to the book.
    connect(m_addNumber, &QAction::triggered, this, [this](bool on) {
        m_book.setAddAutoAnnuaire(on);
        m_find->setFocus();
    });
    layout->setMenuBar(bar);

    auto* tools = new QHBoxLayout;
    m_find = new QLineEdit(this);
    m_find->setObjectName(QStringLiteral("StrFind"));
    m_findButton = pictureButton(this, "CdeFind", QStyle::SP_FileDialogContentsView);
    m_add = pictureButton(this, "CdeToolBar_Ajouter", QStyle::SP_FileDialogNewFolder);
    m_delete = pictureButton(this, "Cde_SupprimerContact", QStyle::SP_TrashIcon);
    m_dial = pictureButton(this, "CdeNumerotation", QStyle::SP_DialogYesButton);
    m_option = new QCheckBox(this);
    m_option->setObjectName(QStringLiteral("OptionCreationFiche"));
    tools->addWidget(m_find, 1);
    for (QWidget* w : std::initializer_list<QWidget*>{m_findButton, m_add, m_delete, m_dial, m_option})
        tools->addWidget(w);
    layout->addLayout(tools);
    connect(m_find, &QLineEdit::returnPressed, this, &FormAnnuaireVYL::CdeFind_Click);
    connect(m_findButton, &QToolButton::clicked, this, &FormAnnuaireVYL::CdeFind_Click);
    connect(m_add, &QToolButton::clicked, this, &FormAnnuaireVYL::CdeToolBar_Ajouter_Click);
    connect(m_delete, &QToolButton::clicked, this, &FormAnnuaireVYL::deleteSelection);
    // dialMenu fills the entries for the present selection and gives nullptr when there is nothing
    // to offer; only then is no menu opened. It drops from the button's lower left corner.
    connect(m_dial, &QToolButton::clicked, this, [this] {
        if (QMenu* menu = dialMenu())
            menu->popup(m_dial->mapToGlobal(QPoint(0, m_dial->height())));
    });
    // clicked and not toggled: the setChecked further down, which loads the stored option, must
    // not store it again.
    connect(m_option, &QCheckBox::clicked, this, [this](bool on) { m_book.setCreateFicheAuto(on); });

    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("SpreadAnnuaire"));
    // The grid's classic 8.25 pt: at the design size the nine columns stand whole.
    QFont gridFont(QStringLiteral("Verdana"));
    gridFont.setPointSizeF(8.25);
    m_grid->setFont(gridFont);
    // Single cells can be selected, because the current cell's column decides what the find
    // searches. Deleting therefore needs wholeRows to tell a full row from a few cells.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A single click opens no editor, which leaves it free for the dial buttons.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    m_grid->verticalHeader()->setDefaultSectionSize(28);
    // Only the arrow is shown. Qt's own sorting stays off, since the book orders the rows and
    // bindModel sets the arrow from it.
    m_grid->horizontalHeader()->setSortIndicatorShown(true);
    m_grid->horizontalHeader()->setSectionsClickable(true);
    for (int c : {int(C::kButton1), int(C::kButton2), int(C::kButton3)})
        m_grid->setItemDelegateForColumn(c, new ButtonCellDelegate(m_grid));
    const std::pair<int, const char*> bounded[] = {{C::kSociete, "Societe"}, {C::kNom, "Nom"}, {C::kPrenom, "Prenom"},
                                                   {C::kTel1, "Tel1"},       {C::kTel2, "Tel2"}, {C::kTel3, "Tel3"}};
    // Editing in the grid gets the same schema widths as the entry frame below, so both ways of
    // typing a field stop at the same length.
    for (const auto& [column, field] : bounded)
        m_grid->setItemDelegateForColumn(column, new BoundedTextDelegate(fieldWidth(field), m_grid));
    m_fitter = new ColumnFitter(*m_grid, kFits);
    layout->addWidget(m_grid, 1);
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionClicked, this, &FormAnnuaireVYL::headerClick);
    // numberColumn turns the clicked column into the column of the number to dial; a negative
    // result means that the click dials nothing, and the focus then stays in the grid for editing.
    connect(m_grid, &QTableView::clicked, this, [this](const QModelIndex& index) {
        const int numberValue = DirectoryBook::numberColumn(index.column());
        if (numberValue < 0)
            return;
        m_book.dial(index.row(), numberValue);
        m_find->setFocus();
    });

    m_frame = new QGroupBox(this);
    m_frame->setObjectName(QStringLiteral("FrameAjout"));
    auto* form = new QFormLayout(m_frame);
    // Creates one row of the entry frame and stores the edit in the member passed by reference.
    // The label is left without text: setTexts finds it later by its object name, so both name
    // lists must agree.
    const auto field = [&](QLineEdit*& edit, const char* name, const char* label, const char* column) {
        edit = new QLineEdit(m_frame);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(fieldWidth(column));
        auto* l = new QLabel(m_frame);
        l->setObjectName(QString::fromLatin1(label));
        l->setTextFormat(Qt::PlainText);
        form->addRow(l, edit);
    };
    field(m_company, "TxtSociete", "LabSociete", "Societe");
    field(m_name, "TxtNom", "LabNom", "Nom");
    field(m_firstName, "TxtPrenom", "LabPrenom", "Prenom");
    // The order direct, company, mobile is shared by m_tel, by the list confirmAdd sends and by
    // the labels of dialMenu. Changing it in one place would file or announce a number under the
    // wrong heading.
    field(m_tel[0], "TxtTel1", "LabNumDirect", "Tel1");
    field(m_tel[1], "TxtTel2", "LabnumEntreprise", "Tel2");
    field(m_tel[2], "TxtTel3", "LabNumMobile", "Tel3");
    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(m_frame);
    ok->setObjectName(QStringLiteral("CdeAjouter"));
    auto* cancel = new QPushButton(m_frame);
    cancel->setObjectName(QStringLiteral("CdeAnnuler"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    form->addRow(buttons);
    connect(ok, &QPushButton::clicked, this, &FormAnnuaireVYL::confirmAdd);
    connect(cancel, &QPushButton::clicked, this, &FormAnnuaireVYL::cancelAdd);
    m_frame->hide();
    layout->addWidget(m_frame);

    m_dialMenu = new QMenu(QStringLiteral("Numéroter .."), this);
    m_dialMenu->setObjectName(QStringLiteral("MnuNumérotation"));
    // The entries are made once and reused. dialMenu writes the number into each entry's data
    // before the menu opens, and the handler dials what it finds there.
    for (const char* name : {"MnuTel1", "MnuTel2", "MnuTel3"}) {
        QAction* a = m_dialMenu->addAction(QString());
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, a] { m_book.dialNumber(a->data().toString()); });
    }

    // Comes after all widgets exist, as setTexts looks up labels and buttons by name.
    setTexts();
    // The stored place, or the design size at the default place.
    const double dpi = screen() ? screen()->logicalDotsPerInchX() : platform::kDpiReference;
    // The place is stored in twips, 1440 to the inch, so it keeps its physical size when the
    // screen's dpi changes.
    const QRect place = m_book.savedPosition();
    // The design size goes first and a stored size replaces it only when both sides are positive.
    // At 96 dpi a pixel is 15 twips, so 9750 by 5415 twips gives 650 by 361 pixels.
    resize(platform::twipsToPixels(kDesign, dpi));
    if (place.width() > 0 && place.height() > 0)
        resize(platform::twipsToPixels(place.size(), dpi));
    move(platform::twipsToPixels(place.topLeft(), dpi));
    m_option->setChecked(m_book.createFicheAuto());
    // bindModel is connected before openUp and also called after it, so the grid is bound whether
    // or not opening the book emits rowsChanged. A second call with the same model only refreshes
    // headers and arrow.
    connect(&m_book, &DirectoryBook::rowsChanged, this, &FormAnnuaireVYL::bindModel);
    m_book.openUp();
    bindModel();
    m_find->setFocus();
}

FormAnnuaireVYL::~FormAnnuaireVYL() = default;

// Sets the captions that come from the text table. The entries of the dial menu are absent here,
// because dialMenu composes them with the numbers each time.
void FormAnnuaireVYL::setTexts()
{
    setWindowTitle(m_texts.ReadString(textids::kDirectory));
    m_option->setText(m_texts.ReadString(textids::kNewCardForUnknownCaller));
    m_add->setToolTip(m_texts.ReadString(textids::kDirectoryNewContact));
    m_delete->setToolTip(m_texts.ReadString(textids::kDeleteSelectedContacts));
    m_dial->setToolTip(m_texts.ReadString(textids::kDial));
    m_tools->setTitle(m_texts.ReadString(textids::kDirectoryTools));
    m_sortMenu->setTitle(m_texts.ReadString(textids::kSort));
    for (QAction* a : m_sortMenu->actions())
        a->setText(m_texts.ReadString(kHeaders[a->data().toInt()]));
    m_delRecord->setText(m_texts.ReadString(textids::kDirectoryDelete));
    const std::pair<const char*, int> labels[] = {{"LabSociete", textids::kCompany},   {"LabNom", textids::kDirectoryName},
                                                  {"LabPrenom", textids::kDirectoryFirstName},    {"LabNumDirect", textids::kDirectNumber},
                                                  {"LabnumEntreprise", textids::kCompanyNumber}, {"LabNumMobile", textids::kMobile}};
    for (const auto& [name, id] : labels)
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(name)))
            l->setText(m_texts.ReadString(id));
    // The result is used without a test, so both buttons must exist under these exact names before
    // setTexts runs.
    findChild<QPushButton*>(QStringLiteral("CdeAjouter"))->setText(m_texts.ReadString(textids::kAdd));
    findChild<QPushButton*>(QStringLiteral("CdeAnnuler"))->setText(m_texts.ReadString(textids::kDirectoryCancel));
}

// Runs at the start and after every rowsChanged, and may be repeated freely: the model is only set
// on the grid when it differs from the one shown.
void FormAnnuaireVYL::bindModel()
{
    // Without a file the grid shows its headers over no rows.
    QAbstractItemModel* model = m_book.model();
    if (!model)
        model = &m_noFileModel;
    // The blank keeps Qt's default caption, the column number, off the button columns.
    for (int c = 0; c < C::kColumns; ++c)
        model->setHeaderData(c, Qt::Horizontal, kHeaders[c] ? m_texts.ReadString(kHeaders[c]) : QStringLiteral(" "));
    // The fitter follows the model's own changes; a new model is fitted once.
    if (m_grid->model() != model) {
        m_grid->setModel(model);
        // Index kColumns lies just behind the shown columns. Hiding it has to follow setModel,
        // because the header has sections only for the model it is showing.
        m_grid->setColumnHidden(C::kColumns, true);
        m_fitter->follow();
    }
    m_grid->horizontalHeader()->setSortIndicator(m_book.sortColumn(),
                                                 m_book.sortAscending() ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// Lets the book sort, then puts the current cell back on the same row number in the clicked
// column. The row number is kept, not the contact, which may have moved.
void FormAnnuaireVYL::headerClick(int column)
{
    // Without a current cell row() is -1, which becomes the first row.
    const int row = std::max(0, m_grid->currentIndex().row());
    m_book.clickHeader(column);
    // The sort selected the rows again: the clicked column becomes the current one, which the
    // find then searches.
    if (QAbstractItemModel* model = m_book.model(); model && row < model->rowCount())
        m_grid->selectionModel()->setCurrentIndex(model->index(row, column), QItemSelectionModel::NoUpdate);
    m_find->setFocus();
}

// The column is read before the search, because find may reorder the rows, and the model index is
// built from the returned row only afterwards. With no current cell the company column is
// searched. Without a match the first row becomes current in the same column, so a repeated search
// stays in that column.
void FormAnnuaireVYL::CdeFind_Click()
{
    const QModelIndex current = m_grid->currentIndex();
    const int column = current.isValid() ? current.column() : int(C::kSociete);
    // An optional, because row 0 is a valid match and must differ from no match.
    const std::optional<int> row = m_book.find(column, m_find->text());
    if (row && m_book.model()) {
        const QModelIndex at = m_book.model()->index(*row, column);
        m_grid->setCurrentIndex(at);
        m_grid->scrollTo(at, QAbstractItemView::PositionAtTop);
    } else if (m_book.model()) {
        m_grid->setCurrentIndex(m_book.model()->index(0, column));
    }
    m_find->setFocus();
}

// Gives the rows whose shown columns are all selected, in ascending order; the hidden column is
// not asked for. With all nine cells of row 2 and four cells of row 5 selected, both rows are
// candidates and the result is row 2 alone.
QList<int> FormAnnuaireVYL::wholeRows() const
{
    QList<int> rows;
    if (!m_grid->selectionModel() || !m_book.model())
        return rows;
    // Only rows with a selected cell can be whole: the grid counts every row of the table.
    QSet<int> touched;
    for (const QModelIndex& i : m_grid->selectionModel()->selectedIndexes())
        touched.insert(i.row());
    // A QSet has no order of its own, so the rows are sorted before the check.
    QList<int> candidates(touched.begin(), touched.end());
    std::sort(candidates.begin(), candidates.end());
    for (int r : candidates) {
        bool whole = true;
        for (int c = 0; c < C::kColumns && whole; ++c)
            whole = m_grid->selectionModel()->isSelected(m_book.model()->index(r, c));
        if (whole)
            rows << r;
    }
    return rows;
}

// Rows with only some cells selected are left alone, and with no whole row the book is not called.
void FormAnnuaireVYL::deleteSelection()
{
    const QList<int> rows = wholeRows();
    if (!rows.isEmpty())
        m_book.deleteRows(rows);
}

// Here one selected cell is enough to name a row, unlike in wholeRows: two cells of row 4 count as
// one row, while cells in rows 4 and 5 give nullptr.
QMenu* FormAnnuaireVYL::dialMenu()
{
    if (!m_grid->selectionModel() || !m_book.model())
        return nullptr;
    QSet<int> rows;
    for (const QModelIndex& i : m_grid->selectionModel()->selectedIndexes())
        rows.insert(i.row());
    if (rows.size() != 1)
        return nullptr;
    const QStringList numbers = m_book.numberList(*rows.begin());
    // The three entries are filled by position, so exactly three numbers are needed; if all are
    // empty there would be nothing to show.
    if (numbers.size() != 3 || numbers.join(QString()).isEmpty())
        return nullptr;
    const int labels[] = {textids::kDirectNumber, textids::kCompanyNumber, textids::kMobile};
    for (int k = 0; k < 3; ++k) {
        // With the numbers "12", "" and "34" the first and third entries show, their texts ending
        // in " : 12" and " : 34", and the second is hidden.
        QAction* a = m_dialMenu->actions().at(k);
        a->setVisible(!numbers[k].isEmpty());
        a->setText(m_texts.ReadString(labels[k]) + QStringLiteral(" : ") + numbers[k]);
        a->setData(numbers[k]);
    }
    return m_dialMenu;
}

// Clears the fields at the start because endAdd leaves the last texts in them. The grid stays
// disabled until endAdd, which both buttons of the frame reach.
void FormAnnuaireVYL::CdeToolBar_Ajouter_Click()
{
    for (QLineEdit* e : {m_company, m_name, m_firstName, m_tel[0], m_tel[1], m_tel[2]})
        e->clear();
    m_grid->setEnabled(false);
    m_frame->show();
    m_company->setFocus();
}

// Adds only while the frame is showing, so a call without an open entry just restores the grid.
// The texts go to the book as typed; blank fields are not checked here.
void FormAnnuaireVYL::confirmAdd()
{
    if (m_frame->isVisible())
        m_book.addContact({m_company->text(), m_name->text(), m_firstName->text(), m_tel[0]->text(), m_tel[1]->text(),
                               m_tel[2]->text()});
    endAdd();
}

void FormAnnuaireVYL::cancelAdd() { endAdd(); }

void FormAnnuaireVYL::endAdd()
{
    m_grid->setEnabled(true);
    m_frame->hide();
    m_find->setFocus();
}

// The place is measured while the window still stands, in the same units and with the same pos and
// size pair that the constructor feeds to move and resize.
void FormAnnuaireVYL::closeEvent(QCloseEvent* event)
{
    const double dpi = screen() ? screen()->logicalDotsPerInchX() : platform::kDpiReference;
    const QPoint at = platform::pixelsToTwips(pos(), dpi);
    const QSize size = platform::pixelsToTwips(this->size(), dpi);
    // The grid lets go of the model before shutDown, so it does not keep reading rows of a book
    // that is closing.
    m_grid->setModel(nullptr);
    m_book.shutDown();
    m_book.savePosition(QRect(at, size));
    event->accept();
    // Emitted last: nothing of the window is used after it, whatever the receiver does.
    Q_EMIT closed();
}

} // namespace dalvora::history
