/*
 * Builds one frame of a set play's frame tree: a drawing, a label text editor, an add button and a
 * row of child frames, where each child is a frame of its own with a remove button above it.
 * Signals from drawings and editors are relayed upward and emitted on the root, which is the only
 * frame the owner connects to; undo steps are emitted only while every frame from the sender up to
 * the root is ready. The tree turns into one text code, made of each frame's drawing, "||", its
 * text, then each child's code in braces. parse reads that code into a flat node list in
 * breadth-first order, and initCode and sameCode walk the frames in the same order against it.
 * Zoom, mouse mode, language and activation are pushed down recursively.
 */
#include "BX_UI_ViewWidget_PlaybookBodyFrame.h"

#include "BX_DB_Current.h"
#include "BX_DataBase.h"
#include "BX_UI_PaintObject.h"
#include "BX_UI_PaintWidget.h"
#include "BX_UI_Widget_ALH_TextEdit.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {
// Splits a frame's drawing code from its text in the tree code.
const QString separator = QStringLiteral("||");
}

// removeButton and parentFrame are both null for the root; a child gets the remove button its
// parent made for it.
BX_UI_ViewWidget_PlaybookBodyFrame::BX_UI_ViewWidget_PlaybookBodyFrame(
    BX_DataBase *dataBase, int zoomLevel, backgroundType background, mouseMode mode, QPushButton *removeButton,
    BX_UI_ViewWidget_PlaybookBodyFrame *parentFrame, QWidget *parent)
    : QWidget(parent)
    , dataBase(dataBase)
    , zoom(zoomLevel)
    , mode(mode)
    , frameParent(parentFrame)
{
    int drawingWidth = 0, textWidth = 0, textHeight = 0;
    // The zoom level picks the drawing width and the fixed text editor size from the table in
    // zoomLevelToWidth.
    zoomLevelToWidth(zoom, drawingWidth, textWidth, textHeight);
    paintWidget = new BX_UI_PaintWidget(dataBase, drawingWidth, background, this);
    paintWidget->setMouseMode(mode);
    textEditor = new BX_UI_Widget_ALH_TextEdit(this);
    textEditor->setMinimumSize(textWidth, textHeight);
    textEditor->setMaximumSize(textWidth, textHeight);
    // A cursor width of 0 hides the text caret.
    textEditor->setCursorWidth(0);
    pushButtonAdd = new QPushButton(tr("Fortsetzung"), this);
    applyStyles();
    // ready is set before the layout and signals exist; initCode sets it to false on each frame
    // while that frame is being filled.
    ready = true;

    // The frame widget holds its own layout, so that deleting a frame deletes
    // its widgets and its subtree with it.
    mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(0);
    frameGrid = new QGridLayout;
    frameGrid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    // With a remove button, the button takes row 0, column 1, above the drawing, and the drawing
    // row moves down one.
    if (removeButton) {
        removeButton->setParent(this);
        frameGrid->addWidget(removeButton, 0, 1);
        row = 1;
    }
    // Expanding spacers in columns 0 and 4 center the drawing (column 1) and the text (column 2,
    // after a fixed 5-pixel gap); the add button sits under the drawing.
    frameGrid->addItem(new QSpacerItem(5, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), row, 0);
    frameGrid->addWidget(paintWidget, row, 1);
    auto *textCell = new QHBoxLayout;
    textCell->setContentsMargins(0, 0, 0, 0);
    textCell->addItem(new QSpacerItem(5, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
    textCell->addWidget(textEditor, 0, Qt::AlignTop);
    frameGrid->addLayout(textCell, row, 2);
    frameGrid->addItem(new QSpacerItem(5, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Minimum), row, 4);
    frameGrid->addWidget(pushButtonAdd, row + 1, 1);
    // Child frames sit side by side in this row, and the expanding spacer below keeps the content
    // at the top.
    childrenRow = new QHBoxLayout;
    childrenRow->setContentsMargins(0, 0, 0, 0);
    mainLayout->addLayout(frameGrid);
    mainLayout->addLayout(childrenRow);
    mainLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    connectSignals();
}

// Releasing the drawing object keeps the shared current paint object from pointing into a drawing
// that is being destroyed.
BX_UI_ViewWidget_PlaybookBodyFrame::~BX_UI_ViewWidget_PlaybookBodyFrame()
{
    disconnectSignals();
    releaseDrawingObject();
}

// --- the zoom table ---------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBodyFrame::zoomLevelToWidth(int level, int &drawingWidth, int &textWidth,
                                                          int &textHeight)
{
    // Each row holds drawing width, text width and text height, and text is 0.8 and 0.6 of the
    // drawing width; for example, level 2 gives 200, 160 and 120. An out-of-range level falls back
    // to row 3: 250, 200 and 150.
    static const int table[8][3] = {{100, 80, 60},   {150, 120, 90},  {200, 160, 120}, {250, 200, 150},
                                    {300, 240, 180}, {400, 320, 240}, {500, 400, 300}, {600, 480, 360}};
    if (level < 0 || level > 7)
        level = 3;
    drawingWidth = table[level][0];
    textWidth = table[level][1];
    textHeight = table[level][2];
}

int BX_UI_ViewWidget_PlaybookBodyFrame::fontPx() const
{
    // Without a database or sizing object the size is 12 pixels; otherwise it uses the same
    // formula as the body, for example 1000 × 0.015 × 1.0 = 15.
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return 12;
    return int(sizing->smallDimensionLength() * 0.015 * BX_Util_Sizing::sizeFactor(sizing->getPlaybookSizeIndex()));
}

void BX_UI_ViewWidget_PlaybookBodyFrame::applyStyles()
{
    // The rules are set once, on the root, and reach every frame below it:
    // a style sheet of its own on each editor and button had Qt parse the
    // same rules three times per frame, which made a tree near the most
    // frames take seconds to build.
    if (frameParent)
        return;
    const int px = fontPx();
    setStyleSheet(BX_Util_StyleSheet::textEdit(px) + BX_Util_StyleSheet::pushButton(px));
}

void BX_UI_ViewWidget_PlaybookBodyFrame::applySizes()
{
    // resize is called as well as the minimum and maximum sizes so that the editor takes the new
    // size at once.
    int drawingWidth = 0, textWidth = 0, textHeight = 0;
    zoomLevelToWidth(zoom, drawingWidth, textWidth, textHeight);
    paintWidget->resizeWidth(drawingWidth);
    textEditor->setMinimumSize(textWidth, textHeight);
    textEditor->setMaximumSize(textWidth, textHeight);
    textEditor->resize(textWidth, textHeight);
}

// --- the tree ---------------------------------------------------------------------------

BX_UI_ViewWidget_PlaybookBodyFrame *BX_UI_ViewWidget_PlaybookBodyFrame::root()
{
    BX_UI_ViewWidget_PlaybookBodyFrame *frame = this;
    while (frame->frameParent)
        frame = frame->frameParent;
    return frame;
}

int BX_UI_ViewWidget_PlaybookBodyFrame::depth() const
{
    // The root has depth 1, its children depth 2, and so on.
    int d = 1;
    for (const BX_UI_ViewWidget_PlaybookBodyFrame *f = frameParent; f; f = f->frameParent)
        ++d;
    return d;
}

bool BX_UI_ViewWidget_PlaybookBodyFrame::chainReady() const
{
    // The chain is not ready while initCode is filling any frame from this one up to the root.
    for (const BX_UI_ViewWidget_PlaybookBodyFrame *f = this; f; f = f->frameParent)
        if (!f->ready)
            return false;
    return true;
}

void BX_UI_ViewWidget_PlaybookBodyFrame::calcChildren(int &count) const
{
    // Counts this frame and every frame below it into count, which the caller starts at 0; a root
    // with two children gives 3.
    ++count;
    for (const BX_UI_ViewWidget_PlaybookBodyFrame *child : childFrames)
        child->calcChildren(count);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::updateAddButtonText()
{
    // The first child is a continuation; once children exist, the next one is labelled as an
    // alternative.
    pushButtonAdd->setText(childFrames.isEmpty() ? tr("Fortsetzung") : tr("Alternative"));
}

void BX_UI_ViewWidget_PlaybookBodyFrame::connectSignals()
{
    // UniqueConnection lets this run again after disconnectSignals or initCode without doubling
    // any connection.
    connect(pushButtonAdd, &QPushButton::clicked, this,
            qOverload<>(&BX_UI_ViewWidget_PlaybookBodyFrame::on_addChildWidget), Qt::UniqueConnection);
    connect(paintWidget, &BX_UI_PaintWidget::setActive, this, &BX_UI_ViewWidget_PlaybookBodyFrame::on_activated,
            Qt::UniqueConnection);
    connect(paintWidget, &BX_UI_PaintWidget::setDirty, this, &BX_UI_ViewWidget_PlaybookBodyFrame::on_setDirty,
            Qt::UniqueConnection);
    connect(paintWidget, &BX_UI_PaintWidget::setUndoStep, this,
            &BX_UI_ViewWidget_PlaybookBodyFrame::on_setUndoStep, Qt::UniqueConnection);
    connect(paintWidget, &BX_UI_PaintWidget::updatePlaybookObject, this,
            &BX_UI_ViewWidget_PlaybookBodyFrame::on_updatePlaybookObject, Qt::UniqueConnection);
    connect(textEditor, qOverload<>(&BX_UI_Widget_ALH_TextEdit::setActive), this,
            &BX_UI_ViewWidget_PlaybookBodyFrame::on_activated, Qt::UniqueConnection);
    connect(textEditor, &QTextEdit::textChanged, this, &BX_UI_ViewWidget_PlaybookBodyFrame::on_setDirty,
            Qt::UniqueConnection);
    connect(textEditor, &QTextEdit::textChanged, this,
            &BX_UI_ViewWidget_PlaybookBodyFrame::on_setUndoStepTextChanged, Qt::UniqueConnection);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::disconnectSignals()
{
    // The null checks cover teardown; each call removes every connection from that widget to this
    // frame, so connectSignals can add them again.
    if (pushButtonAdd)
        disconnect(pushButtonAdd, nullptr, this, nullptr);
    if (paintWidget)
        disconnect(paintWidget, nullptr, this, nullptr);
    if (textEditor)
        disconnect(textEditor, nullptr, this, nullptr);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::releaseDrawingObject()
{
    // The shared current object is cleared only if it belongs to this frame's drawing; children
    // are checked too, and the walk stops early when there is no current object.
    BX_DB_Current *state = dataBase ? dataBase->getCurrent() : nullptr;
    if (!state || !state->currentPaintObject || !paintWidget)
        return;
    if (paintWidget->objects().contains(state->currentPaintObject))
        state->currentPaintObject = nullptr;
    for (BX_UI_ViewWidget_PlaybookBodyFrame *child : std::as_const(childFrames))
        child->releaseDrawingObject();
}

BX_UI_ViewWidget_PlaybookBodyFrame *BX_UI_ViewWidget_PlaybookBodyFrame::addChild(bool copyDrawing)
{
    // A child's remove button and the child itself sit at the same index in buttonsRemove and
    // childFrames, and removeChild relies on that.
    auto *button = new QPushButton(tr("Entfernen"), this);
    buttonsRemove.append(button);
    // The child takes this frame's zoom and mouse mode, and this frame as both its tree parent and
    // its widget parent.
    auto *child = new BX_UI_ViewWidget_PlaybookBodyFrame(dataBase, zoom, eBackgroundPlaybook, mode, button, this, this);
    // With copyDrawing, the child starts with a copy of this frame's drawing code.
    if (copyDrawing)
        child->paintWidget->initCode(paintWidget->code(), true);
    childFrames.append(child);
    childrenRow->addWidget(child, 0, Qt::AlignTop);
    updateAddButtonText();
    connect(button, &QPushButton::clicked, this, &BX_UI_ViewWidget_PlaybookBodyFrame::on_removeChildWidget);
    return child;
}

void BX_UI_ViewWidget_PlaybookBodyFrame::on_addChildWidget(bool triggered)
{
    // The limits are checked only for added children (triggered); children added without it get no
    // copied drawing and no check here.
    if (triggered) {
        // a tree the reader could not load again is never written
        int count = 0;
        // count covers every frame in the whole tree, and depth is that of this frame, whose new
        // child would sit one level deeper.
        root()->calcChildren(count);
        if (depth() >= maxDepth || count >= maxFrames) {
            BX_Util_MessageBox::warning(tr("Die Ausloesehandlung hat bereits die groesste moegliche Zahl an "
                                           "Bildern oder Ebenen."));
            return;
        }
    }
    addChild(triggered);
    // Emitted on the root because the owner connects only to the root.
    emit root()->setDirty();
    if (chainReady())
        emit root()->setUndoStep();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::discardChild(BX_UI_ViewWidget_PlaybookBodyFrame *child)
{
    // The drawing object is released and signals are cut before removal, so the dying child
    // neither holds the current object nor reports anything.
    child->releaseDrawingObject();
    child->disconnectSignals();
    childrenRow->removeWidget(child);
    child->hide();
    // deleteLater postpones deletion until control returns to the event loop; the click that
    // removes a child comes from a button that the child owns.
    child->deleteLater();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::removeChild(int index)
{
    // Both lists are taken at the same index, so they stay paired.
    BX_UI_ViewWidget_PlaybookBodyFrame *child = childFrames.takeAt(index);
    QPushButton *button = buttonsRemove.takeAt(index);
    disconnect(button, nullptr, this, nullptr); // the button goes with its child
    discardChild(child);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::on_removeChildWidget()
{
    // A sender that is not a remove button gives -1; then nothing is removed, but the tree is
    // still marked dirty.
    const int index = buttonsRemove.indexOf(qobject_cast<QPushButton *>(sender()));
    if (index >= 0)
        removeChild(index);
    updateAddButtonText();
    emit root()->setDirty();
    if (chainReady())
        emit root()->setUndoStep();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::clear()
{
    // Removing from the end leaves the indices of the remaining children unchanged.
    while (!childFrames.isEmpty())
        removeChild(childFrames.size() - 1);
}

// --- the frame code ---------------------------------------------------------------------

QString BX_UI_ViewWidget_PlaybookBodyFrame::writtenText(const QString &text)
{
    QString written = text;
    // Braces delimit children in the code, so text braces are written as parentheses; for example,
    // "a{b}" becomes "a(b)", and the braces do not come back on reading.
    written.replace(QLatin1Char('{'), QLatin1Char('(')).replace(QLatin1Char('}'), QLatin1Char(')'));
    return written;
}

QString BX_UI_ViewWidget_PlaybookBodyFrame::unreadableText()
{
    // The message names both limits.
    return tr("Die Ausloesehandlung ist zu tief verschachtelt oder hat zu viele Bilder (hoechstens %1 Ebenen "
              "und %2 Bilder) und kann nicht angezeigt werden.")
        .arg(maxDepth)
        .arg(maxFrames);
}

QString BX_UI_ViewWidget_PlaybookBodyFrame::code() const
{
    // A frame with drawing D, text T and one child gives "D||T{d||t}", and the children follow in
    // their display order.
    QString result = paintWidget->code() + separator + writtenText(textEditor->toPlainText());
    for (const BX_UI_ViewWidget_PlaybookBodyFrame *child : childFrames)
        result += QLatin1Char('{') + child->code() + QLatin1Char('}');
    // Only an empty root, with no drawing, no text and no children, gives an empty string instead
    // of "||".
    if (!frameParent && result == separator)
        return QString();
    return result;
}

// Each frame's part lies between its braces; the frame reads its drawing up
// to the first "||" and then walks the rest, where a "{" met at its own level
// opens a child that ends with the "}" bringing the level back. The closing
// brace of every "{" is found once for the whole code, so a frame jumps over
// the inside of a child (which the child walks itself) instead of walking it
// too: every character is looked at by one frame only, and a deep tree costs
// no more than a flat one of the same length.
bool BX_UI_ViewWidget_PlaybookBodyFrame::parse(const QString &code, QList<Node> &nodes)
{
    // Node 0 is always the whole code, that is, the root.
    nodes.clear();
    const QStringView all(code);
    // the position of the brace that closes each "{" (-1: none)
    QList<qsizetype> closing(code.size(), -1);
    {
        // A stack of open braces pairs each "}" with the latest unmatched "{". Stray "}"
        // characters are ignored, and a "{" that is never closed keeps -1; for "a||{b||}" the
        // brace at 3 closes at 7.
        QList<qsizetype> open;
        for (qsizetype i = 0; i < all.size(); ++i) {
            if (all.at(i) == QLatin1Char('{'))
                open.append(i);
            else if (all.at(i) == QLatin1Char('}') && !open.isEmpty())
                closing[open.takeLast()] = i;
        }
    }
    // the part of each frame, [begin, end) in the code
    QList<QPair<qsizetype, qsizetype>> pending{{0, all.size()}};
    // nodes[n] and pending[n] are appended together, so walking n forward reads the tree
    // breadth-first.
    nodes.append(Node());
    for (int n = 0; n < nodes.size(); ++n) {
        const qsizetype begin = pending.at(n).first;
        const qsizetype end = pending.at(n).second;
        // split is counted from begin; a part with no separator stays an empty node.
        const qsizetype split = all.mid(begin, end - begin).indexOf(separator);
        if (split < 0)
            continue; // an empty frame without children
        nodes[n].drawing = all.mid(begin, split).toString();
        // The +2 skips the two characters of the separator.
        const qsizetype restBegin = begin + split + 2;
        // Matched children are jumped over, so any "}" met here is a stray one; it makes level
        // nonzero, and after that a "{" is no longer read as a child.
        int level = 0;
        qsizetype firstBrace = -1;
        for (qsizetype i = restBegin; i < end; ++i) {
            const QChar c = all.at(i);
            if (c == QLatin1Char('{')) {
                if (firstBrace < 0)
                    firstBrace = i;
                if (level != 0) {
                    ++level;
                    continue;
                }
                // a child: its closing brace lies inside this part, or no
                // brace at this level closes anything more
                const qsizetype close = closing.at(i);
                // An unclosed brace, or one closed beyond this part, ends the scan; the rest after
                // the first brace is then neither text nor child.
                if (close < 0 || close >= end)
                    break;
                // Reaching the frame or depth limit makes the whole code unreadable rather than
                // cutting the tree short.
                if (nodes.size() >= maxFrames || nodes.at(n).depth >= maxDepth)
                    return false;
                Node child;
                child.depth = nodes.at(n).depth + 1;
                nodes[n].children.append(nodes.size());
                nodes.append(child);
                pending.append({i + 1, close});
                // The loop jumps to the closing brace, so the child's inside is left to that
                // child's own pass.
                i = close;
            } else if (c == QLatin1Char('}')) {
                --level;
            }
        }
        // The text runs from after "||" to the first brace or the end of the part; "D||T{x||}"
        // gives text "T".
        nodes[n].text = all.mid(restBegin, (firstBrace < 0 ? end : firstBrace) - restBegin).toString();
    }
    return true;
}

bool BX_UI_ViewWidget_PlaybookBodyFrame::initCode(const QString &code)
{
    QList<Node> nodes;
    const bool readable = parse(code, nodes);
    if (!readable)
        nodes = {Node()};

    // every frame filled here reports nothing until the whole tree stands
    QList<QPair<BX_UI_ViewWidget_PlaybookBodyFrame *, int>> work{{this, 0}};
    QList<BX_UI_ViewWidget_PlaybookBodyFrame *> filled;
    if (!frameParent)
        pushButtonAdd->setText(tr("Fortsetzung"));
    for (int w = 0; w < work.size(); ++w) {
        BX_UI_ViewWidget_PlaybookBodyFrame *frame = work.at(w).first;
        const Node &node = nodes.at(work.at(w).second);
        frame->ready = false;
        frame->disconnectSignals();
        filled.append(frame);
        frame->paintWidget->initCode(node.drawing, true);
        frame->textEditor->setPlainText(node.text);
        for (int childNode : node.children) {
            // Children are made empty here and filled with their own node when the walk reaches
            // them.
            BX_UI_ViewWidget_PlaybookBodyFrame *child = frame->addChild(false);
            // the tree changed: the owner refreshes its buttons, records no step
            emit root()->setDirty();
            work.append({child, childNode});
        }
    }
    // Signals and readiness come back only after every frame holds its code.
    for (BX_UI_ViewWidget_PlaybookBodyFrame *frame : std::as_const(filled)) {
        frame->connectSignals();
        frame->ready = true;
    }
    return readable;
}

bool BX_UI_ViewWidget_PlaybookBodyFrame::sameCode(const QString &code) const
{
    // Nothing is changed: an unreadable code never matches, and otherwise the frames are checked
    // breadth-first for child count, drawing and text.
    QList<Node> nodes;
    if (!parse(code, nodes))
        return false;
    QList<QPair<const BX_UI_ViewWidget_PlaybookBodyFrame *, int>> work{{this, 0}};
    for (int w = 0; w < work.size(); ++w) {
        const BX_UI_ViewWidget_PlaybookBodyFrame *frame = work.at(w).first;
        const Node &node = nodes.at(work.at(w).second);
        if (frame->childFrames.size() != node.children.size())
            return false;
        if (!frame->paintWidget->sameCode(node.drawing))
            return false;
        // The shown text goes through writtenText first, so parentheses that stand for braces
        // still match the stored code.
        if (writtenText(frame->textEditor->toPlainText()) != node.text)
            return false;
        for (int i = 0; i < node.children.size(); ++i)
            work.append({frame->childFrames.at(i), node.children.at(i)});
    }
    return true;
}

// --- relays to the root -------------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBodyFrame::on_setDirty()
{
    emit root()->setDirty();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::on_updatePlaybookObject()
{
    emit root()->updatePlaybookObject();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::on_setUndoStep()
{
    // No step is recorded while any frame from this one to the root is being filled.
    if (chainReady())
        emit root()->setUndoStep();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::on_setUndoStepTextChanged()
{
    if (chainReady())
        emit root()->setUndoStepTextChanged();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::on_activated()
{
    // The index is 0 for the drawing, 1 for the text editor, and -1 for any other sender.
    int index = -1;
    if (sender() == paintWidget)
        index = 0;
    else if (sender() == textEditor)
        index = 1;
    emit root()->setActive(this, index);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::receiveActivated(BX_UI_ViewWidget_PlaybookBodyFrame *frame, int index)
{
    // Broadcast down from the root: the named frame activates its drawing and, for index 1, its
    // text; every other frame deactivates both, and each viewport is repainted so the change
    // shows.
    if (frame == this) {
        textEditor->setActive(index == 1);
        paintWidget->activate();
    } else {
        textEditor->setActive(false);
        paintWidget->deactivate();
    }
    textEditor->viewport()->update();
    for (BX_UI_ViewWidget_PlaybookBodyFrame *child : std::as_const(childFrames))
        child->receiveActivated(frame, index);
}

// --- zoom, tool, language -----------------------------------------------------------------

void BX_UI_ViewWidget_PlaybookBodyFrame::setZoomLevel(int level)
{
    // The whole subtree takes the level; applyStyles returns at once on children, so only the root
    // sets its style sheet again.
    zoom = level;
    applySizes();
    applyStyles();
    for (BX_UI_ViewWidget_PlaybookBodyFrame *child : std::as_const(childFrames))
        child->setZoomLevel(level);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::setMouseMode(mouseMode newMode)
{
    // The new tool reaches every drawing in the subtree.
    mode = newMode;
    paintWidget->setMouseMode(newMode);
    for (BX_UI_ViewWidget_PlaybookBodyFrame *child : std::as_const(childFrames))
        child->setMouseMode(newMode);
}

void BX_UI_ViewWidget_PlaybookBodyFrame::updateLanguage()
{
    // The add and remove buttons are relabelled in the current language, frame by frame down the
    // tree.
    updateAddButtonText();
    for (QPushButton *button : std::as_const(buttonsRemove))
        button->setText(tr("Entfernen"));
    for (BX_UI_ViewWidget_PlaybookBodyFrame *child : std::as_const(childFrames))
        child->updateLanguage();
}

void BX_UI_ViewWidget_PlaybookBodyFrame::updateViewports()
{
    // Repaints every drawing in the subtree.
    paintWidget->update();
    for (BX_UI_ViewWidget_PlaybookBodyFrame *child : std::as_const(childFrames))
        child->updateViewports();
}
