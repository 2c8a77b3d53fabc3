/*
 * Carries out the browser on a real page. webView() makes the page lazily: from the warm-up when
 * one is ready, else as a label saying why no pages can be shown where the engine may not start,
 * else as a new page. The page's urlChanged reaches on_UrlChanged, which feeds the logic object's
 * history and writes the address to the shared current state. Selections, typed text and back or
 * forward steps all load through changeUrl, which asks the logic whether the address may load.
 * Sizes follow the sizing's browser index.
 */
#include "BX_UI_ViewWidget_WebBrowserBody.h"
#include "ui_BX_UI_ViewWidget_WebBrowserBody.h"

#include "BX_DB_Current.h"
#include "BX_DB_TableModelWebBrowser.h"
#include "BX_DataBase.h"
#include "BX_UI_IconSet.h"
#include "BX_Util_Global.h"
#include "BX_Util_MessageBox.h"
#include "BX_Util_Sizing.h"
#include "BX_Util_StyleSheet.h"

#include <QLabel>

#include "BX_UI_WebView.h"
#include "BX_UI_WebViewWarmUp.h"

BX_UI_ViewWidget_WebBrowserBody::BX_UI_ViewWidget_WebBrowserBody(BX_DataBase *dataBase, QWidget *parent)
    : QWidget(parent), ui(std::make_unique<Ui::BX_UI_ViewWidget_WebBrowserBody>()), dataBase(dataBase)
{
    // Before setupUi so the lookup exists from the start; the lambda reads tableModel at each
    // call, so deactivatePointers makes it find nothing without replacing it.
    reactivatePointers();
    ui->setupUi(this);
    ui->pushButtonUndo->setIcon(iconLeftArrows());
    ui->pushButtonRedo->setIcon(iconRightArrows());
    // The buttons are no larger than their arrows: the program's push button
    // (a filled box with padding and border) would leave the arrows no room,
    // and its disabled fill is the colour of the dimmed arrows. They are drawn
    // flat, as the form has them, without the padding.
    const QString flat = BX_Util_StyleSheet::flatIconButton() + QStringLiteral(" QPushButton { padding: 0px; }");
    for (QPushButton *button : {ui->pushButtonUndo, ui->pushButtonRedo})
        button->setStyleSheet(flat);
    setAutoFillBackground(false);
    updateButtonStyles();
    updateStylesheets();
    updateIncreaseButtons();
    // No page exists yet, so showsStandIn is false: the address line is enabled, and back and
    // forward stay off because the history index is -1.
    enableHistoryButtons();
    if (dataBase && dataBase->getSizing())
        connect(dataBase->getSizing(), &BX_Util_Sizing::webBrowserSizeChanged, this,
                &BX_UI_ViewWidget_WebBrowserBody::on_updateStyle);
}

BX_UI_ViewWidget_WebBrowserBody::~BX_UI_ViewWidget_WebBrowserBody() = default;

QWidget *BX_UI_ViewWidget_WebBrowserBody::webView()
{
    // Calling webView() is what makes the page and engine, so callers that must not start it check
    // pageMade first, as updateStylesheets and initWidget do.
    if (!page) {
        // the page made ahead at an idle moment, if there is one
        page = BX_UI_WebViewWarmUp::takePage(this);
        // The engine check is reached only when the warm-up has no page; a page it made is used as
        // is.
        if (!page && !BX_UI_WebView::engineMayStart()) {
            // the engine would end the whole program: the coach reads why
            // there are no pages instead
            auto *standIn = new QLabel(this);
            standIn->setWordWrap(true);
            standIn->setAlignment(Qt::AlignCenter);
            standIn->setTextFormat(Qt::PlainText);
            standIn->setObjectName(QStringLiteral("labelNoPages"));
            page = standIn;
            updateStandIn();
        }
        if (!page) {
            page = BX_UI_WebView::create(this);
            // its engine starts now instead of at an idle moment
            BX_UI_WebViewWarmUp::settleAfter(page);
        }
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("webEngineView"));
        ui->verticalLayout->addWidget(page);
        if (page->metaObject()->indexOfSignal("urlChanged(QUrl)") >= 0)
            connect(page, SIGNAL(urlChanged(QUrl)), this, SLOT(on_UrlChanged()));
        // A child added after its parent was shown stays hidden until shown itself.
        if (isVisible())
            page->show();
        if (showsStandIn()) {
            // an address the line already shows (the start page) is not there
            enableHistoryButtons();
            updateIncreaseButtons();
        }
    }
    return page;
}

bool BX_UI_ViewWidget_WebBrowserBody::showsStandIn() const
{
    return page && page->objectName() == QLatin1String("labelNoPages");
}

void BX_UI_ViewWidget_WebBrowserBody::reactivatePointers()
{
    // Cast unchecked to the browser's table model; null without a database.
    tableModel = dataBase ? static_cast<BX_DB_TableModelWebBrowser *>(dataBase->getTableModel(eEntityWebBrowser))
                          : nullptr;
    browser.setBookmarkLookup([this](const QString &address) -> BX_DB_Entity * {
        return tableModel ? tableModel->urlFromString(address) : nullptr;
    });
}

void BX_UI_ViewWidget_WebBrowserBody::updateLanguage()
{
    ui->retranslateUi(this);
    updateStandIn();
}

void BX_UI_ViewWidget_WebBrowserBody::updateStandIn()
{
    auto *standIn = qobject_cast<QLabel *>(page);
    if (!standIn)
        return;
    standIn->setText(tr("Der Web-Browser kann keine Seiten anzeigen: das Programm laeuft mit "
                        "Administratorrechten (root), und so startet der Browser aus Sicherheitsgruenden nicht. "
                        "Bitte starten Sie das Programm als normaler Benutzer."));
    // Example: a small dimension of 1000 and factor 1.0 give the label style int(18.0) = 18, the
    // number the view gives its title.
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    // the only thing the view shows: as large as the view's title, not as the address line
    if (sizing)
        standIn->setStyleSheet(
            BX_Util_StyleSheet::label(int(sizing->smallDimensionLength() * 0.018 * sizeFactor())));
}

void BX_UI_ViewWidget_WebBrowserBody::removeCurrentEntity(BX_DB_Entity *entity)
{
    // Only the logic's pointers are cleared; the page keeps what it shows.
    browser.removeEntity(entity);
}

double BX_UI_ViewWidget_WebBrowserBody::sizeFactor() const
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    // 1.0 without sizing leaves the page at its natural zoom.
    return sizing ? BX_Util_Sizing::sizeFactor(sizing->getWebBrowserSizeIndex()) : 1.0;
}

void BX_UI_ViewWidget_WebBrowserBody::updateButtonStyles()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return;
    const int s = int(sizing->smallDimensionLength() * 0.018 * sizeFactor());
    for (QPushButton *button : {ui->pushButtonUndo, ui->pushButtonRedo}) {
        // Equal minimum and maximum fix an s by s square with an icon as large: a small dimension
        // of 1000 and factor 1.5 give s = int(27.0) = 27.
        button->setMinimumSize(s, s);
        button->setMaximumSize(s, s);
        button->setIconSize(QSize(s, s));
    }
}

void BX_UI_ViewWidget_WebBrowserBody::updateStylesheets()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return;
    // Unlike the view's second size, this one also follows the zoom factor.
    const int p = int(sizing->smallDimensionLength() * 0.015 * sizeFactor());
    // dimmed with its line while there are no pages
    ui->labelURL->setStyleSheet(BX_Util_StyleSheet::label(p) + QStringLiteral(" QLabel:disabled { color: #808080; }"));
    ui->lineEditURL->setStyleSheet(BX_Util_StyleSheet::lineEdit(p));
    updateStandIn();
    // Guarded because webView() would make the page and start the engine just to restyle;
    // changeUrl sets the zoom on the first load.
    if (pageMade)
        BX_UI_WebView::setZoomFactor(webView(), sizeFactor());
}

void BX_UI_ViewWidget_WebBrowserBody::updateIncreaseButtons()
{
    BX_Util_Sizing *sizing = dataBase ? dataBase->getSizing() : nullptr;
    if (!sizing)
        return;
    const int index = sizing->getWebBrowserSizeIndex();
    const bool pages = !showsStandIn();
    emit dataBase->enableDecreaseIncrease(pages && index < sizing->getMaxSizeIndex(),
                                          pages && sizing->getMinSizeIndex() < index);
}

void BX_UI_ViewWidget_WebBrowserBody::on_updateStyle()
{
    updateButtonStyles();
    updateStylesheets();
    updateIncreaseButtons();
}

void BX_UI_ViewWidget_WebBrowserBody::on_increaseClicked()
{
    if (showsStandIn())
        return;
    BX_Util_Sizing *sizing = dataBase->getSizing();
    sizing->setWebBrowserSizeIndex(sizing->getWebBrowserSizeIndex() + 1);
}

void BX_UI_ViewWidget_WebBrowserBody::on_decreaseClicked()
{
    if (showsStandIn())
        return;
    BX_Util_Sizing *sizing = dataBase->getSizing();
    sizing->setWebBrowserSizeIndex(sizing->getWebBrowserSizeIndex() - 1);
}

void BX_UI_ViewWidget_WebBrowserBody::showEvent(QShowEvent *event)
{
    // Made before the base show so the page is in the layout when the body appears.
    webView();
    QWidget::showEvent(event);
    // The view may have told the shared zoom arrows its limits before its
    // page was there (the program started in the browser): shown, the
    // stand-in has the last word on them.
    if (showsStandIn())
        updateIncreaseButtons();
    // the shared zoom buttons reach the browser only while it is shown
    if (dataBase) {
        // UniqueConnection because showEvent runs on every show; hideEvent removes both again.
        connect(dataBase, &BX_DataBase::increaseClicked, this, &BX_UI_ViewWidget_WebBrowserBody::on_increaseClicked,
                Qt::UniqueConnection);
        connect(dataBase, &BX_DataBase::decreaseClicked, this, &BX_UI_ViewWidget_WebBrowserBody::on_decreaseClicked,
                Qt::UniqueConnection);
    }
}

void BX_UI_ViewWidget_WebBrowserBody::hideEvent(QHideEvent *event)
{
    if (dataBase) {
        disconnect(dataBase, &BX_DataBase::increaseClicked, this,
                   &BX_UI_ViewWidget_WebBrowserBody::on_increaseClicked);
        disconnect(dataBase, &BX_DataBase::decreaseClicked, this,
                   &BX_UI_ViewWidget_WebBrowserBody::on_decreaseClicked);
    }
    QWidget::hideEvent(event);
}

void BX_UI_ViewWidget_WebBrowserBody::enableHistoryButtons()
{
    const bool pages = !showsStandIn();
    ui->pushButtonUndo->setEnabled(pages && browser.canGoBack());
    ui->pushButtonRedo->setEnabled(pages && browser.canGoForward());
    ui->labelURL->setEnabled(pages);
    ui->lineEditURL->setEnabled(pages);
    if (!pages)
        ui->lineEditURL->clear();
    // Sent on every refresh so the view updates its accept and reject buttons.
    emit updateButtons();
}

void BX_UI_ViewWidget_WebBrowserBody::initWidget()
{
    BX_DB_Entity *entity = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::currentEntity);
    BX_DB_Entity *parent = BX_DB_Current::selectionOfCurrentView(dataBase, &BX_DB_Current::parentEntity);
    // Before the first load the page counts as blank without being asked, so the check itself does
    // not make it; afterwards only a page at about:blank counts.
    const bool blank = !pageMade || BX_UI_WebView::url(webView()).toString() == QLatin1String("about:blank");
    // Example: the first entry with a team selected loads the start page; a bookmark loads its own
    // address; a team selected while a page is shown loads nothing.
    const BX_UI_WebBrowserLogic::Target target = browser.select(entity, parent, blank);
    if (target.load)
        changeUrl(target.address, target.origin);
    enableHistoryButtons();
}

bool BX_UI_ViewWidget_WebBrowserBody::changeUrl(const QString &text, BX_UI_WebBrowserLogic::eOrigin origin)
{
    const QUrl url = BX_UI_WebBrowserLogic::urlFromString(text);
    if (!url.isValid())
        return false;
    if (!BX_UI_WebBrowserLogic::mayLoad(url, origin)) {
        // a stored address that is no web page is never run
        if (origin == BX_UI_WebBrowserLogic::eOriginBookmark) {
            // Only refused bookmarks are reported; a refused typed address or history step just
            // returns false.
            BX_Util_MessageBox::Request request;
            request.kind = BX_Util_MessageBox::eKindWarning;
            request.title = BX_Util_Global::messageBoxTitle();
            request.text = tr("Das Lesezeichen mit der Adresse %1 wird nicht geoeffnet: es werden nur "
                              "Internetseiten (http und https) geladen.")
                               .arg(text);
            request.textFormat = Qt::PlainText; // the address is stored text
            BX_Util_MessageBox::Button ok;
            ok.standard = QMessageBox::Ok;
            ok.text = BX_Util_MessageBox::standardButtonText(QMessageBox::Ok);
            request.buttons = {ok};
            request.defaultIndex = 0;
            BX_Util_MessageBox::exec(request);
        }
        return false;
    }
    if (!pageMade) {
        // Set before webView() so that later style changes also apply the zoom.
        pageMade = true;
        BX_UI_WebView::setZoomFactor(webView(), sizeFactor());
    }
    if (showsStandIn()) {
        enableHistoryButtons();
        return true; // remembered as asked, shown nowhere
    }
    ui->lineEditURL->setText(url.toString());
    // The history is left alone here; it grows only when the page reports its address in
    // on_UrlChanged, which also covers links and redirects.
    BX_UI_WebView::load(webView(), url);
    return true;
}

void BX_UI_ViewWidget_WebBrowserBody::on_lineEditURL_editingFinished()
{
    const QString text = ui->lineEditURL->text();
    // editingFinished also fires on losing focus; unedited text equals the current address, which
    // on_UrlChanged put in the line, so nothing reloads.
    if (showsStandIn() || text == browser.getCurrentUrl())
        return;
    changeUrl(text, BX_UI_WebBrowserLogic::eOriginTyped);
}

void BX_UI_ViewWidget_WebBrowserBody::on_UrlChanged()
{
    // The slot takes no argument, so the page is asked for its address.
    const QString address = BX_UI_WebView::url(webView()).toString();
    ui->lineEditURL->setText(address);
    // Before enableHistoryButtons so back and forward reflect the new step; the address's bookmark
    // is looked up here too.
    browser.setUndoStep(address);
    if (dataBase)
        dataBase->getCurrent()->currentURL = address;
    enableHistoryButtons();
}

void BX_UI_ViewWidget_WebBrowserBody::on_pushButtonUndo_clicked()
{
    // back() flags the step, so the address the page then reports adds no entry; empty means there
    // is nowhere to go.
    const QString address = browser.back();
    if (!address.isEmpty())
        changeUrl(address, BX_UI_WebBrowserLogic::eOriginHistory);
}

void BX_UI_ViewWidget_WebBrowserBody::on_pushButtonRedo_clicked()
{
    const QString address = browser.forward();
    // The history origin lets a file or the start page come back, which mayLoad refuses for a
    // bookmark.
    if (!address.isEmpty())
        changeUrl(address, BX_UI_WebBrowserLogic::eOriginHistory);
}
