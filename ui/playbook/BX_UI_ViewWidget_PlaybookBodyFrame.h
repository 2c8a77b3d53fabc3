#pragma once
// One frame of a set play: a drawing beside a short text, with a button under
// the drawing that adds a child frame. The first child is the continuation,
// every further child an alternative. The whole tree is written into one
// text, the frame code, which the set play stores and the editor keeps as
// undo steps:
//
//   frame code = drawing code "||" text { "{" child frame code "}" }
//
// The frame code is read from the database, so it is untrusted: reading is
// iterative and bounded in depth and frame count, and a code beyond the
// bounds is refused as a whole instead of half shown.
#include "BX_Util_Types.h"

#include <QList>
#include <QString>
#include <QWidget>

class BX_DataBase;
class BX_UI_PaintWidget;
class BX_UI_Widget_ALH_TextEdit;
class QGridLayout;
class QHBoxLayout;
class QPainter;
class QPushButton;
class QVBoxLayout;

class BX_UI_ViewWidget_PlaybookBodyFrame : public QWidget
{
    Q_OBJECT

public:
    // the bounds of a readable frame code
    static constexpr int maxDepth = 64;
    static constexpr int maxFrames = 1000;

    BX_UI_ViewWidget_PlaybookBodyFrame(BX_DataBase *dataBase, int zoomLevel, backgroundType background,
                                       mouseMode mode, QPushButton *removeButton,
                                       BX_UI_ViewWidget_PlaybookBodyFrame *parentFrame, QWidget *parent);
    ~BX_UI_ViewWidget_PlaybookBodyFrame() override;

    QString code() const;
    // Replaces drawing and text with those of the code and appends its
    // children. False (the frame then stays empty) for a code beyond the bounds.
    bool initCode(const QString &code);
    // true when the tree shows exactly what the code holds
    bool sameCode(const QString &code) const;
    // deletes every child frame; the own drawing and text stay
    void clear();

    void setZoomLevel(int level);
    void setMouseMode(mouseMode mode);
    void updateLanguage();
    void updateViewports();
    void receiveActivated(BX_UI_ViewWidget_PlaybookBodyFrame *frame, int index);
    void calcChildren(int &count) const;

    static void zoomLevelToWidth(int level, int &drawingWidth, int &textWidth, int &textHeight);
    // the text as the frame code holds it: braces become parentheses
    static QString writtenText(const QString &text);
    // the message for a code beyond the bounds
    static QString unreadableText();

    // --- printing
    void printWidget(const QRect &rect, QPainter *painter, const bool &print);
    void calcPrintDepthAndWidth(int &depth, int column, int &span, int &rows, int &columns);
    void printFrame(int x0, int y0, int cellWidth, int cellHeight, QPainter *painter, const bool &print);
    bool isPageLayoutLandscape() const;
    void childCounter(int &extraColumns, int &depth) const;
    int printRow() const { return m_printRow; }
    int printColumn() const { return m_printColumn; }
    int printEndColumn() const { return m_printEndColumn; }

    // --- what the frame holds (the editor and tests read it)
    BX_UI_PaintWidget *board() const { return paintWidget; }
    BX_UI_Widget_ALH_TextEdit *textEdit() const { return textEditor; }
    QPushButton *addButton() const { return pushButtonAdd; }
    const QList<BX_UI_ViewWidget_PlaybookBodyFrame *> &children() const { return childFrames; }
    const QList<QPushButton *> &removeButtons() const { return buttonsRemove; }
    BX_UI_ViewWidget_PlaybookBodyFrame *parentFrame() const { return frameParent; }
    BX_UI_ViewWidget_PlaybookBodyFrame *root();
    bool isReady() const { return ready; }
    int zoomLevel() const { return zoom; }
    int depth() const;
    int fontPx() const;

signals:
    void setDirty();
    void setUndoStep();
    void setUndoStepTextChanged();
    void updatePlaybookObject();
    void setActive(BX_UI_ViewWidget_PlaybookBodyFrame *frame, int index);

public slots:
    void on_setDirty();
    void on_setUndoStep();
    void on_setUndoStepTextChanged();
    void on_updatePlaybookObject();
    void on_activated();

private slots:
    void on_addChildWidget(bool triggered);
    void on_addChildWidget() { on_addChildWidget(true); }
    void on_removeChildWidget();

private:
    struct Node
    {
        QString drawing;
        QString text;
        QList<int> children;
        int depth = 1;
    };
    // splits a code into its frames, breadth first, without recursion
    static bool parse(const QString &code, QList<Node> &nodes);
    BX_UI_ViewWidget_PlaybookBodyFrame *addChild(bool copyDrawing);
    void removeChild(int index);
    // takes a child out of the tree now and deletes it once control is back
    // in the event loop (its remove button may be the sender running now)
    void discardChild(BX_UI_ViewWidget_PlaybookBodyFrame *child);
    // forgets the shared active drawing object when it lies on a board of this subtree
    void releaseDrawingObject();
    void connectSignals();
    void disconnectSignals();
    bool chainReady() const;
    void updateAddButtonText();
    void applyStyles();
    void applySizes();

    BX_DataBase *dataBase = nullptr;
    int zoom = 3;
    mouseMode mode = eMouseNone;
    BX_UI_PaintWidget *paintWidget = nullptr;
    BX_UI_Widget_ALH_TextEdit *textEditor = nullptr;
    QPushButton *pushButtonAdd = nullptr;
    bool ready = false;
    BX_UI_ViewWidget_PlaybookBodyFrame *frameParent = nullptr;
    QList<BX_UI_ViewWidget_PlaybookBodyFrame *> childFrames;
    QList<QPushButton *> buttonsRemove;
    QVBoxLayout *mainLayout = nullptr;
    QGridLayout *frameGrid = nullptr;
    QHBoxLayout *childrenRow = nullptr;
    int m_printRow = 0;
    int m_printColumn = 0;
    int m_printEndColumn = 0;
};
