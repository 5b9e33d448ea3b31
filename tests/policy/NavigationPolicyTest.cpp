#include "policy/NavigationPolicy.h"
#include "policy/WebsiteRules.h"
#include "settings/KVSettings.h"
#include "tests/support/TestHome.h"

#include <QRandomGenerator>

#include <functional>

using namespace korvel;

namespace {

allowedWebsite website(const QString& url, bool subDomains = false, bool onlyThis = false)
{
    allowedWebsite w;
    w.url = url;
    w.allowSubDomain = subDomains;
    w.allowOnlyThis = onlyThis;
    w.title = QStringLiteral("t");
    return w;
}

blockedWebsite blocked(const QString& url)
{
    return blockedWebsite::initWithParams(url, WebsiteProtocol::Http, QStringLiteral("b"));
}

struct Case {
    const char* name;
    std::function<void(KVSettings&, BrowserWindowState&)> setup;
    QString url;
    Verdict verdict;
    QStringList effects;  // without the leading debug entry (and the tabbed "updatecell" notice)
    WindowMode mode = WindowMode::SingleWindow;
    NavigationType type = NavigationType::LinkActivated;
    bool newWindow = false;
    NavigationFrame frame = NavigationFrame::Main;
    const char* page = nullptr;  // for a frame: the page it is in
};

class NavigationPolicyTest : public test::TestHome {
protected:
    void SetUp() override
    {
        TestHome::SetUp();
        services = NavigationServices::standard();
        services.errorPageFile = QStringLiteral("/opt/korvel/resources/korvel_error.html");
        services.vendorIdentifier = QStringLiteral("VENDOR-ID");
        services.appStoreHost = QStringLiteral("store.test");
        services.canOpenExternally = [](const QUrl&) { return true; };
        services.readPage = [](const QUrl& url) -> std::optional<QString> {
            // The upload server has no page under the marker itself.
            if (url.path().contains(QLatin1String("missing")) || url.path().contains(QLatin1String("KV_localServer")))
                return std::nullopt;
            return QStringLiteral("<p>page</p>");
        };
    }

    // The settings with no website listed and the factory preferences.
    static KVSettings& freshSettings()
    {
        KVSettings& s = settings();
        s.allowedWebsites.clear();
        s.blockedWebsites.clear();
        s.kvBrowPref = KVBrowserPrefSettings::init();
        return s;
    }

    QString documentFile(const QString& name) const { return QUrl::fromLocalFile(documents() + QLatin1Char('/') + name).toString(); }

    void run(const Case& c)
    {
        KVSettings& s = freshSettings();
        BrowserWindowState window;
        if (c.setup)
            c.setup(s, window);
        NavigationAction action{QUrl(c.url), c.type, c.newWindow, c.frame, c.page ? QUrl(QString::fromUtf8(c.page)) : QUrl()};
        const NavigationDecision d = policy.decide(s, action, window, services, c.mode);
        QStringList lines;
        for (const NavigationEffect& e : d.effects)
            lines << e.describe();
        ASSERT_FALSE(lines.isEmpty()) << c.name;
        if (c.mode == WindowMode::Tabbed) {
            EXPECT_EQ(lines.takeFirst(), QStringLiteral("notify: updatecell")) << c.name;
        }
        EXPECT_EQ(lines.takeFirst(), QStringLiteral("log: debug: decidePolicyForNavigationAction")) << c.name;
        EXPECT_EQ(d.verdict, c.verdict) << c.name;
        EXPECT_EQ(lines, c.effects) << c.name;
        lastWindow = window;
    }

    NavigationPolicy policy;
    NavigationServices services;
    BrowserWindowState lastWindow;
};

const QString loading = QStringLiteral("log: Webview: Loading URL: %1");
const QString blockedLog = QStringLiteral("log: URL_action: URL_Blocked<%1>");
const QString blockedToast = QStringLiteral("toast: Korvel blocked URL:%1");
const QString windowBars = QStringLiteral("bars: window");

QStringList allowedEffects(const QString& url)
{
    return {windowBars, loading.arg(url)};
}
QStringList refusedEffects(const QString& url)
{
    return {windowBars, blockedLog.arg(url), blockedToast.arg(url)};
}

void allowExample(KVSettings& s, BrowserWindowState&)
{
    s.allowedWebsites = {website(QStringLiteral("http://www.example.com/"))};
}
void allowExampleWithSubdomains(KVSettings& s, BrowserWindowState&)
{
    s.allowedWebsites = {website(QStringLiteral("http://www.example.com/"), true)};
}

}  // namespace

TEST_F(NavigationPolicyTest, AllowedListRules)
{
    const auto onlyThis = [](KVSettings& s, BrowserWindowState&) {
        s.allowedWebsites = {website(QStringLiteral("http://example.com/a"), false, true)};
    };
    const Case cases[] = {
        {"exact host", allowExample, "http://www.example.com/page", Verdict::Allow, allowedEffects("http://www.example.com/page")},
        {"bare domain is another host", allowExample, "http://example.com/", Verdict::Cancel, refusedEffects("http://example.com/")},
        {"sub-domain is another host", allowExample, "http://shop.example.com/", Verdict::Cancel, refusedEffects("http://shop.example.com/")},
        {"port on an allowed host", allowExample, "http://www.example.com:8080/", Verdict::Allow, allowedEffects("http://www.example.com:8080/")},
        {"sub-domains: bare", allowExampleWithSubdomains, "http://example.com/", Verdict::Allow, allowedEffects("http://example.com/")},
        {"sub-domains: deep", allowExampleWithSubdomains, "https://a.shop.example.com/x", Verdict::Allow, allowedEffects("https://a.shop.example.com/x")},
        {"sub-domains stop at a label", allowExampleWithSubdomains, "http://notexample.com/", Verdict::Cancel, refusedEffects("http://notexample.com/")},
        {"only this", onlyThis, "http://example.com/a", Verdict::Allow, allowedEffects("http://example.com/a")},
        {"only this with slash", onlyThis, "http://example.com/a/", Verdict::Allow, allowedEffects("http://example.com/a/")},
        {"only this, query", onlyThis, "http://example.com/a?x=1", Verdict::Cancel, refusedEffects("http://example.com/a?x=1")},
        {"nothing allowed", nullptr, "http://example.com/", Verdict::Cancel, refusedEffects("http://example.com/")},
        {"own error page", nullptr, "file:///opt/korvel/resources/korvel_error.html", Verdict::Allow,
         allowedEffects("file:///opt/korvel/resources/korvel_error.html")},
        {"someone else's error page", allowExample, "http://evil.test/korvel_error.html", Verdict::Cancel,
         refusedEffects("http://evil.test/korvel_error.html")},
        {"a website without a usable URL matches nothing",
         [](KVSettings& s, BrowserWindowState&) { s.allowedWebsites = {website(QString()), website(QStringLiteral("not a url"))}; },
         "http://example.com/", Verdict::Cancel, refusedEffects("http://example.com/")},
    };
    for (const Case& c : cases)
        run(c);
}

TEST_F(NavigationPolicyTest, FilesOnlyFromTheDocumentsDirectory)
{
    const QString menu = documentFile(QStringLiteral("menu.pdf"));
    const QString page = documentFile(QStringLiteral("info.html"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), documents() + QStringLiteral("/etc")));
    const QString linkedOut = documentFile(QStringLiteral("etc/passwd"));
    const auto allowFiles = [this](KVSettings& s, BrowserWindowState&) {
        s.allowedWebsites = {website(documentFile(QStringLiteral("info.html"))), website(QStringLiteral("file:///elsewhere/passwd"))};
    };
    const Case cases[] = {
        {"allowed file", allowFiles, page, Verdict::Allow, allowedEffects(page)},
        {"same name outside documents", allowFiles, "file:///etc/passwd", Verdict::Cancel, refusedEffects("file:///etc/passwd")},
        {"file outside documents in allow-all mode",
         [](KVSettings& s, BrowserWindowState&) { s.kvBrowPref.allowAllWebsites = true; }, "file:///etc/shadow",
         Verdict::Cancel, refusedEffects("file:///etc/shadow")},
        {"through a link out of documents in allow-all mode",
         [](KVSettings& s, BrowserWindowState&) { s.kvBrowPref.allowAllWebsites = true; }, linkedOut,
         Verdict::Cancel, refusedEffects(linkedOut)},
        {"reader for documents", [](KVSettings& s, BrowserWindowState&) {
             s.kvBrowPref.allowAllWebsites = true;
             s.kvBrowPref.isAllowPDFViewer = true;
         },
         menu, Verdict::Cancel, {windowBars, QStringLiteral("reader: ") + menu}},
        {"upper-case extension is no document", [](KVSettings& s, BrowserWindowState&) {
             s.kvBrowPref.allowAllWebsites = true;
             s.kvBrowPref.isAllowPDFViewer = true;
         },
         "http://docs.test/A.PDF", Verdict::Allow, allowedEffects("http://docs.test/A.PDF")},
    };
    for (const Case& c : cases)
        run(c);
}

TEST_F(NavigationPolicyTest, DocumentsGoToTheReaderOrTheViewer)
{
    const QString menu = documentFile(QStringLiteral("menu.pdf"));
    const auto viewerOnly = [](KVSettings& s, BrowserWindowState& w) {
        s.kvBrowPref.allowAllWebsites = true;
        s.kvBrowPref.isAllowOpenFileInGoogleDocs = true;
        w.strForGoogleDocUrl = QStringLiteral("https://viewer.test/?url=");
    };
    const auto readerOff = [this](KVSettings& s, BrowserWindowState&) {
        s.allowedWebsites = {website(documentFile(QStringLiteral("menu.pdf")))};
    };
    const auto noViewer = [](KVSettings& s, BrowserWindowState&) {
        s.kvBrowPref.allowAllWebsites = true;
        s.kvBrowPref.isAllowOpenFileInGoogleDocs = true;
    };
    const Case cases[] = {
        {"web document through the viewer", viewerOnly, "https://a.test/report.docx", Verdict::Cancel,
         {windowBars, "load: https://viewer.test/?url=https://a.test/report.docx"}},
        {"the viewer's own address loads", viewerOnly, "https://viewer.test/?url=https://a.test/report.docx", Verdict::Allow,
         allowedEffects("https://viewer.test/?url=https://a.test/report.docx")},
        {"without a viewer address the document loads as it is", noViewer, "https://a.test/report.docx", Verdict::Allow,
         allowedEffects("https://a.test/report.docx")},
        {"tabbed: a file document with the reader off", readerOff, menu, Verdict::Cancel,
         {"bars: file-page", "toast: PDF_VIEWER_SHOULD_BE_ENABLE_CONTACT_ADMINISTRATOR"}, WindowMode::Tabbed},
        {"single window: a file document with the reader off loads", readerOff, menu, Verdict::Allow, allowedEffects(menu)},
    };
    for (const Case& c : cases)
        run(c);
}

TEST_F(NavigationPolicyTest, AllowAllModeAndTheBlockedList)
{
    const auto allowAll = [](KVSettings& s, BrowserWindowState&) {
        s.kvBrowPref.allowAllWebsites = true;
        s.blockedWebsites = {blocked(QStringLiteral("http://x.com/")), blocked(QStringLiteral("http://*.example.com/"))};
    };
    const auto allowAllDenied = [&](KVSettings& s, BrowserWindowState& w) {
        allowAll(s, w);
        s.kvBrowPref.accessDenied = true;
    };
    const QString denied = QStringLiteral("toast: Access Denied for %1");
    const Case cases[] = {
        {"any address", allowAll, "https://anything.test/", Verdict::Allow, allowedEffects("https://anything.test/")},
        {"blocked host", allowAll, "http://x.com/a", Verdict::Cancel, {windowBars, denied.arg("http://x.com/a")}},
        {"blocked host's sub-domain", allowAll, "http://www.m.x.com/", Verdict::Cancel, {windowBars, denied.arg("http://www.m.x.com/")}},
        {"a host that only ends like it", allowAll, "http://netflix.com/", Verdict::Allow, allowedEffects("http://netflix.com/")},
        {"wildcard blocks sub-domains", allowAll, "http://shop.example.com/", Verdict::Cancel, {windowBars, denied.arg("http://shop.example.com/")}},
        {"wildcard leaves the domain", allowAll, "http://www.example.com/", Verdict::Allow, allowedEffects("http://www.example.com/")},
        {"blocked tap goes home", allowAllDenied, "http://x.com/", Verdict::Cancel, {windowBars, denied.arg("http://x.com/"), "home"}},
        {"about:blank is refused quietly", allowAll, "about:blank", Verdict::Cancel, {windowBars}},
        {"a data address is just an address", allowAll, "data:text/html,hi", Verdict::Allow, allowedEffects("data:text/html,hi")},
        {"engine pages stay closed", allowAll, "view-source:http://a.test/", Verdict::Cancel, refusedEffects("view-source:http://a.test/")},
        {"scripts as addresses stay closed", allowAll, "javascript:alert(1)", Verdict::Cancel, refusedEffects("javascript:alert(1)")},
        {"blocked list sleeps outside allow-all",
         [](KVSettings& s, BrowserWindowState&) {
             s.allowedWebsites = {website(QStringLiteral("http://x.com/"))};
             s.blockedWebsites = {blocked(QStringLiteral("http://x.com/"))};
         },
         "http://x.com/", Verdict::Allow, allowedEffects("http://x.com/")},
        {"launch marker", allowAll, "https://a.test/window.korvel.launch?app=1", Verdict::Cancel,
         {windowBars, "launch-app: https://a.test/window.korvel.launch?app=1", "stop-loading"}},
    };
    for (const Case& c : cases)
        run(c);
}

TEST_F(NavigationPolicyTest, RefusalTextsAndNewWindows)
{
    const auto popupsOff = [](KVSettings& s, BrowserWindowState& w) { allowExample(s, w); };
    const auto denied = [](KVSettings& s, BrowserWindowState& w) {
        allowExample(s, w);
        s.kvBrowPref.accessDenied = true;
    };
    const auto quiet = [](KVSettings& s, BrowserWindowState&) { s.kvBrowPref.makeToast = false; };
    const auto sameWindow = [](KVSettings& s, BrowserWindowState& w) {
        allowExample(s, w);
        s.kvBrowPref.allowPopup = true;
        s.kvBrowPref.allowPopupInSameWindow = true;
    };
    const QString allowedURL = QStringLiteral("http://www.example.com/");
    const Case cases[] = {
        {"a tapped link with access denied", denied, "http://no.test/", Verdict::Cancel,
         {windowBars, blockedLog.arg("http://no.test/"), "toast: Access Denied URL:http://no.test/", "home"}},
        {"a script's navigation with access denied", denied, "http://no.test/", Verdict::Cancel, refusedEffects("http://no.test/"),
         WindowMode::SingleWindow, NavigationType::Other},
        {"no toasts", quiet, "http://no.test/", Verdict::Cancel, {windowBars, blockedLog.arg("http://no.test/")}},
        {"pop-up of an allowed page", popupsOff, allowedURL, Verdict::Cancel,
         {windowBars, blockedLog.arg(allowedURL), "toast: Popups are blocked"}, WindowMode::SingleWindow, NavigationType::LinkActivated, true},
        {"pop-up loads in place", sameWindow, allowedURL, Verdict::Allow, {windowBars, "load: " + allowedURL, loading.arg(allowedURL)},
         WindowMode::SingleWindow, NavigationType::LinkActivated, true},
        {"tabbed pop-up of an allowed page", popupsOff, allowedURL, Verdict::Allow, {loading.arg(allowedURL)}, WindowMode::Tabbed,
         NavigationType::LinkActivated, true},
    };
    for (const Case& c : cases)
        run(c);
}

TEST_F(NavigationPolicyTest, CommandsAndSpecialLinks)
{
    const QString home = documentFile(QStringLiteral("homeWebPage.html"));
    const auto phone = [](KVSettings& s, BrowserWindowState&) { s.kvBrowPref.enablePhoneLinks = true; };
    const auto noPhone = [](KVSettings& s, BrowserWindowState&) { s.kvBrowPref.enablePhoneLinks = false; };
    const auto remembered = [](KVSettings&, BrowserWindowState& w) { w.firstToReload = QUrl(QStringLiteral("http://failed.test/")); };
    const auto server = [](KVSettings&, BrowserWindowState& w) { w.localServerPath = LocalServerAddress{}; };
    const Case cases[] = {
        {"category", nullptr, "kvcallback://categoryLoad_12", Verdict::Cancel, {windowBars, "show-visible-websites"}},
        {"category without id", nullptr, "kvcallback://categoryLoad", Verdict::Cancel, {windowBars}},
        {"home, single window", nullptr, "kvcallback://home", Verdict::Cancel,
         {windowBars, "pop-to-root", "log: Webview: Going to home as kvcallback"}},
        {"home, tabbed", nullptr, "kvcallback://home", Verdict::Cancel, {"home", "log: Webview: Going to home as kvcallback"}, WindowMode::Tabbed},
        {"reload with a failed page", remembered, "kvcallback://reload", Verdict::Cancel,
         {windowBars, "close-popup", "stop-loading", "retry-failed-page"}},
        {"reload before any page", nullptr, "kvcallback://reload", Verdict::Allow,
         {windowBars, "close-popup", "stop-loading", "log: Webview: Reloading kvcallback://reload", loading.arg("kvcallback://reload")}},
        {"idle timer", nullptr, "kvcallback://resetKorvelIdleTimer", Verdict::Cancel,
         {windowBars, "reset-idle-timer", "log: Webview: Reseting Idletimeout: kvcallback://resetkorvelidletimer"}},
        {"device id without a function", nullptr, "kvcallback:getuuid:", Verdict::Cancel, refusedEffects("kvcallback:getuuid:")},
        {"telephone", phone, "tel:+4912345", Verdict::Cancel, {"open-externally: tel:+4912345"}},
        {"telephone switched off", noPhone, "tel:+4912345", Verdict::Cancel, refusedEffects("tel:+4912345")},
        {"store link", phone, "https://store.test/app/1", Verdict::Cancel, {"open-externally: https://store.test/app/1"}},
        {"local server page that fails", server, "http://127.0.0.1:8080/missing", Verdict::Cancel,
         refusedEffects("http://127.0.0.1:8080/missing")},
        {"tabbed server marker that fails", server, "http://127.0.0.1:8080/KV_localServermissing", Verdict::Cancel,
         {"load-file: file:///opt/korvel/resources/korvel_error.html"}, WindowMode::Tabbed},
        {"tabbed back", nullptr, "http://x.test/kor_vel_multitab_back_button_pressed", Verdict::Cancel,
         {"transition: from-left", "show-visible-websites"}, WindowMode::Tabbed},
        {"own tabbed home page", nullptr, home, Verdict::Allow, {"bars: home-page", loading.arg(home)}, WindowMode::Tabbed},
        {"someone else's home page", nullptr, "http://evil.test/homeWebPage.html", Verdict::Cancel,
         {"bars: home-page", blockedLog.arg("http://evil.test/homeWebPage.html"), blockedToast.arg("http://evil.test/homeWebPage.html")},
         WindowMode::Tabbed},
    };
    for (const Case& c : cases)
        run(c);

    // A web address always becomes the page to retry, a file never, a reload command neither.
    run({"remember", nullptr, "http://refused.test/", Verdict::Cancel, refusedEffects("http://refused.test/")});
    EXPECT_EQ(lastWindow.firstToReload, QUrl(QStringLiteral("http://refused.test/")));
    run({"file", nullptr, "file:///etc/hosts", Verdict::Cancel, refusedEffects("file:///etc/hosts")});
    EXPECT_FALSE(lastWindow.firstToReload.has_value());
    run({"category", nullptr, "kvcallback://categoryLoad_12", Verdict::Cancel, {windowBars, "show-visible-websites"}});
    EXPECT_EQ(lastWindow.selectedCategoryId, 12);
}

// A frame may show what its page may load; the page itself may not go there.
TEST_F(NavigationPolicyTest, AFrameMayComeFromAHostThePageMayLoadFrom)
{
    const auto lists = [](KVSettings& s, BrowserWindowState&) {
        allowedWebsite shop = website(QStringLiteral("https://shop.example.com/"));
        shop.alsoAllowedForLoading = {QStringLiteral("pay.test")};
        s.allowedWebsites = {shop, website(QStringLiteral("https://news.example.com/"))};
        s.kvBrowPref.alsoAllowedForLoading = QStringLiteral("maps.test");
    };
    const char* shopPage = "https://shop.example.com/cart";
    const char* newsPage = "https://news.example.com/";
    const auto frame = [&](const char* name, const char* url, const char* page, Verdict verdict) {
        return Case{name, lists, url, verdict,
                    verdict == Verdict::Allow ? allowedEffects(QString::fromUtf8(url)) : refusedEffects(QString::fromUtf8(url)),
                    WindowMode::SingleWindow, NavigationType::Other, false, NavigationFrame::Sub, page};
    };
    const Case cases[] = {
        frame("global list", "https://maps.test/embed", newsPage, Verdict::Allow),
        frame("a sub-domain of a global entry", "https://www.maps.test/embed", newsPage, Verdict::Allow),
        frame("the website's own list", "https://pay.test/form", shopPage, Verdict::Allow),
        frame("another website's list", "https://pay.test/form", newsPage, Verdict::Cancel),
        frame("an unlisted host", "https://evil.test/", shopPage, Verdict::Cancel),
        frame("no page known", "https://maps.test/embed", nullptr, Verdict::Cancel),
        frame("not a web address", "ftp://maps.test/file", newsPage, Verdict::Cancel),
        {"the page itself may not go there", lists, "https://maps.test/embed", Verdict::Cancel, refusedEffects("https://maps.test/embed"),
         WindowMode::SingleWindow, NavigationType::LinkActivated, false, NavigationFrame::Main, newsPage},
    };
    for (const Case& c : cases)
        run(c);
}

// The device id goes only to the page itself, and only to a function named in the address: the name
// becomes script text, and a frame of another site must not run script in the page.
TEST_F(NavigationPolicyTest, TheDeviceIdGoesOnlyToAFunctionOfTheMainFrame)
{
    const auto script = [](const char* function) { return QStringList{windowBars, QStringLiteral("script: %1('VENDOR-ID');").arg(function)}; };
    const Case cases[] = {
        {"plain name", nullptr, "kvcallback:getuuid:gotId", Verdict::Cancel, script("gotId")},
        {"dotted name", nullptr, "kvcallback:getuuid:app.$_on1", Verdict::Cancel, script("app.$_on1")},
        {"asked by a frame inside the page", nullptr, "kvcallback:getuuid:gotId", Verdict::Cancel,
         refusedEffects("kvcallback:getuuid:gotId"), WindowMode::SingleWindow, NavigationType::Other, false, NavigationFrame::Sub},
        {"a call", nullptr, "kvcallback:getuuid:alert(document.cookie)//", Verdict::Cancel,
         refusedEffects("kvcallback:getuuid:alert(document.cookie)//")},
        {"statements", nullptr, "kvcallback:getuuid:x;fetch(1)", Verdict::Cancel, refusedEffects("kvcallback:getuuid:x;fetch(1)")},
        {"leading digit", nullptr, "kvcallback:getuuid:1x", Verdict::Cancel, refusedEffects("kvcallback:getuuid:1x")},
        {"empty name part", nullptr, "kvcallback:getuuid:a..b", Verdict::Cancel, refusedEffects("kvcallback:getuuid:a..b")},
    };
    for (const Case& c : cases)
        run(c);
}

// The upload server's pages are known by scheme, host and port, never by text found in an address.
TEST_F(NavigationPolicyTest, LocalServerPagesAreKnownByTheirParsedAddress)
{
    const auto server = [](KVSettings&, BrowserWindowState& w) { w.localServerPath = LocalServerAddress{}; };
    const auto otherPort = [](KVSettings&, BrowserWindowState& w) { w.localServerPath = LocalServerAddress{QStringLiteral("127.0.0.1"), 43117}; };
    const QStringList shown = {"load-html: http://127.0.0.1:8080/list"};
    const Case pages[] = {
        {"server page", server, "http://127.0.0.1:8080/list", Verdict::Cancel, shown},
        {"server on the port it was given", otherPort, "http://127.0.0.1:43117/list", Verdict::Cancel, {"load-html: http://127.0.0.1:43117/list"}},
        {"marker on the server", server, "http://127.0.0.1:8080/KV_localServerlist", Verdict::Cancel, shown, WindowMode::Tabbed},
    };
    for (const Case& c : pages)
        run(c);

    const char* strangers[] = {
        "http://evil.test/?u=127.0.0.1:8080",   "http://evil.test/127.0.0.1:8080/list", "http://127.0.0.1:8080@evil.test/list",
        "http://127.0.0.1.evil.test:8080/list", "http://127.0.0.1:8081/list",           "http://127.0.0.1/list",
        "https://127.0.0.1:8080/list",          "http://user@127.0.0.1:8080/list",      "http://evil.test/KV_localServerlist",
        "http://evil.test/?KV_localServer",     "http://127.0.0.1:8081/KV_localServerlist",
    };
    for (const char* address : strangers) {
        const QString abs = QUrl(QString::fromLatin1(address)).toString(QUrl::FullyEncoded);
        run({address, server, address, Verdict::Cancel, refusedEffects(abs)});
        run({address, server, address, Verdict::Cancel, {blockedLog.arg(abs), blockedToast.arg(abs)}, WindowMode::Tabbed});
    }
    // Switched off, the server's own address is an ordinary address too.
    run({"server switched off", nullptr, "http://127.0.0.1:8080/list", Verdict::Cancel, refusedEffects("http://127.0.0.1:8080/list")});
}

TEST_F(NavigationPolicyTest, TabbedModeRemembersTheTabsWebsiteAndFiltersKeywords)
{
    const auto twoOnOneHost = [](KVSettings& s, BrowserWindowState& w) {
        s.allowedWebsites = {website(QStringLiteral("http://a.test/one")), website(QStringLiteral("http://a.test/two"))};
        w.tabControllerOnTop = true;
        s.kvBrowPref.allowContentBlocking = true;
        s.kvBrowPref.strBlockedKeyWord = QStringLiteral("casino, poker");
    };
    run({"the later website on the host", twoOnOneHost, "http://a.test/page", Verdict::Allow, {loading.arg("http://a.test/page")},
         WindowMode::Tabbed});
    ASSERT_TRUE(lastWindow.selectedWebsite.has_value());
    EXPECT_EQ(lastWindow.selectedWebsite->url, QStringLiteral("http://a.test/two"));
    run({"keyword", twoOnOneHost, "http://a.test/Poker-Night", Verdict::Cancel,
         {"toast: Access to this website has been blocked due to content filtering",
          "log: Keyword Block: URL blocked for, Keyword:poker", "home"},
         WindowMode::Tabbed});
}

// Addresses that must never pass when the list allows only allowed.test.
TEST_F(NavigationPolicyTest, HostileAddressesAreRefused)
{
    const auto onlyAllowed = [](KVSettings& s, BrowserWindowState&) { s.allowedWebsites = {website(QStringLiteral("http://allowed.test/"))}; };
    const char* hostile[] = {
        "http://allowed.test@evil.test/",   "http://allowed.test.evil.test/", "http://evil.test/allowed.test",
        "http://evil.test/?u=http://allowed.test/", "http://ALLOWED.TEST.evil.test/", "http://allowed.test./",
        "http://127.0.0.1/",                "http://[::1]/",                  "http://2130706433/",
        "http://xn--llowed-2gb.test/",      "http://аllowed.test/",           "http://allowed%2Etest.evil.test/",
        "javascript:alert(document.cookie)", "data:text/html,<script>1</script>", "blob:http://evil.test/uuid",
        "view-source:http://allowed.test/", "file:///etc/passwd",             "file:///home/user/.ssh/id_rsa",
        "chrome://settings",                "about:config",                   "http://allowed.test:80@evil.test/",
    };
    for (const char* address : hostile) {
        for (const WindowMode mode : {WindowMode::SingleWindow, WindowMode::Tabbed}) {
            KVSettings& s = freshSettings();
            BrowserWindowState window;
            onlyAllowed(s, window);
            const NavigationDecision d = policy.decide(s, {QUrl(QString::fromUtf8(address))}, window, services, mode);
            EXPECT_EQ(d.verdict, Verdict::Cancel) << address;
        }
    }
    // ...while the listed host itself passes in every spelling the engine gives it.
    for (const char* address : {"http://allowed.test/", "http://ALLOWED.test/x", "http://allowed.test:8080/"}) {
        BrowserWindowState window;
        const NavigationDecision d = policy.decide(settings(), {QUrl(QString::fromLatin1(address))}, window, services, WindowMode::SingleWindow);
        EXPECT_EQ(d.verdict, Verdict::Allow) << address << " " << qPrintable(d.effects.last().describe());
    }
}

TEST_F(NavigationPolicyTest, ChangesShowAtTheNextNavigationWithoutSaving)
{
    KVSettings& s = settings();
    s.allowedWebsites = {website(QStringLiteral("http://a.test/"))};
    BrowserWindowState window;
    EXPECT_EQ(policy.decide(s, {QUrl(QStringLiteral("http://b.test/"))}, window, services, WindowMode::SingleWindow).verdict, Verdict::Cancel);
    s.allowedWebsites.append(website(QStringLiteral("http://b.test/")));
    EXPECT_EQ(policy.decide(s, {QUrl(QStringLiteral("http://b.test/"))}, window, services, WindowMode::SingleWindow).verdict, Verdict::Allow);
    s.allowedWebsites[1].url = QStringLiteral("http://c.test/");
    EXPECT_EQ(policy.decide(s, {QUrl(QStringLiteral("http://b.test/"))}, window, services, WindowMode::SingleWindow).verdict, Verdict::Cancel);
    s.kvBrowPref.allowAllWebsites = true;
    s.blockedWebsites = {blocked(QStringLiteral("http://b.test/"))};
    EXPECT_EQ(policy.decide(s, {QUrl(QStringLiteral("http://b.test/"))}, window, services, WindowMode::SingleWindow).verdict, Verdict::Cancel);
    s.blockedWebsites.clear();
    EXPECT_EQ(policy.decide(s, {QUrl(QStringLiteral("http://b.test/"))}, window, services, WindowMode::SingleWindow).verdict, Verdict::Allow);
}

// The index must answer exactly as the plain list walk does.
TEST_F(NavigationPolicyTest, BlockedIndexAgreesWithTheListWalk)
{
    KVSettings& s = settings();
    s.kvBrowPref.allowAllWebsites = true;
    const QStringList labels = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("www"), QStringLiteral("ex"), QStringLiteral("com")};
    QRandomGenerator random(4);
    const auto randomHost = [&](bool star) {
        QStringList parts;
        const int n = 1 + random.bounded(4);
        for (int i = 0; i < n; ++i)
            parts << labels.at(random.bounded(int(labels.size())));
        return (star && random.bounded(3) == 0 ? QStringLiteral("*.") : QString()) + parts.join(QLatin1Char('.'));
    };
    for (int i = 0; i < 40; ++i)
        s.blockedWebsites.append(blocked(QStringLiteral("http://") + randomHost(true) + QLatin1Char('/')));
    PolicyIndex index;
    index.refresh(s);
    for (int i = 0; i < 2000; ++i) {
        const QUrl url(QStringLiteral("http://") + randomHost(false) + QLatin1Char('/'));
        EXPECT_EQ(index.blocksHost(WebsiteRules::requestHostKey(url.host())), WebsiteRules::checkIfWebsiteBlocked(url, s)) << qPrintable(url.toString());
    }
}

TEST(PolicyLookups, DocumentsSchemesAndKeywords)
{
    for (const char* yes : {"http://a.test/x.pdf", "file:///d/a.docx", "http://a.test/b.tar.zip"})
        EXPECT_TRUE(WebsiteRules::checkIsSupportedByGoogleDocs(QString::fromLatin1(yes))) << yes;
    for (const char* no : {"http://a.test/x.PDF", "http://a.test/x.pdf?dl=1", "http://a.test/"})
        EXPECT_FALSE(WebsiteRules::checkIsSupportedByGoogleDocs(QString::fromLatin1(no))) << no;

    const struct {
        const char* in;
        const char* scheme;
        const char* rest;
        const char* repaired;
    } schemes[] = {
        {"https://shop.example.co.uk/a", "https://", "shop.example.co.uk/a", "https://shop.example.co.uk/a"},
        {"https//shop.example.co.uk/a", "https://", "shop.example.co.uk/a", "https://shop.example.co.uk/a"},
        {"http//a.test", "http://", "a.test", "http://a.test"},
        {"example.co.uk", "", "example.co.uk", "http://example.co.uk"},
    };
    for (const auto& c : schemes) {
        QString scheme;
        QString rest;
        WebsiteRules::getSchemeFromURL(QUrl(QString::fromLatin1(c.in)), &scheme, &rest);
        EXPECT_EQ(scheme, QString::fromLatin1(c.scheme)) << c.in;
        EXPECT_EQ(rest, QString::fromLatin1(c.rest)) << c.in;
        EXPECT_EQ(WebsiteRules::urlWithScheme(QUrl(QString::fromLatin1(c.in))).toString(), QString::fromLatin1(c.repaired)) << c.in;
    }

    KVBrowserPrefSettings p;
    const struct {
        const char* keywords;
        const char* text;
        bool hit;
    } keywords[] = {
        {"casino, poker", "http://a.test/Poker-Night", true}, {"casino,", "http://a.test/", false},
        {"art", "a party", true},                            {"", "anything", false},
        {" ,\t, ", "anything", false},                       {"casino", "CASINO ROYALE", true},
    };
    for (const auto& c : keywords) {
        p.strBlockedKeyWord = QString::fromLatin1(c.keywords);
        NavigationEffects effects;
        EXPECT_EQ(WebsiteRules::checkBlockedKeyWordIsExistOrNot(QString::fromLatin1(c.text), false, p, &effects), c.hit) << c.keywords;
        EXPECT_EQ(effects.size(), c.hit ? 2 : 0);
    }
}

TEST(PolicyLookups, ExternalAddressesFindTheirWebsite)
{
    const auto site = [](const char* url, bool subDomains, bool onlyThis) {
        allowedWebsite w = website(QString::fromLatin1(url), subDomains, onlyThis);
        w.title = QString::fromLatin1(url);
        return w;
    };
    const struct {
        const char* external;
        QList<allowedWebsite> websites;
        const char* found;  // nullptr: none
    } cases[] = {
        {"https//shop.example.co.uk/a", {site("https://www.example.co.uk", true, false)}, "https://www.example.co.uk"},
        {"https//shop.example.co.uk/a", {site("http://www.example.co.uk", true, false)}, nullptr},
        {"https//shop.example.co.uk/a", {site("https://www.example.co.uk", false, false)}, nullptr},
        {"example.co.uk", {site("http://www.example.co.uk", false, false)}, "http://www.example.co.uk"},
        {"https://www.example.co.uk/a", {site("https://www.example.co.uk/a", false, true)}, "https://www.example.co.uk/a"},
        {"https://www.example.co.uk/b", {site("https://www.example.co.uk/a", false, true)}, nullptr},
        {"https://www.example.co.uk/", {site("https://www.example.co.uk/", true, true)}, nullptr},
        {"https://evil.co.uk/", {site("https://www.example.co.uk/", true, false)}, nullptr},
        {"https://a.example.com/", {site("http://other.test/", true, false), site("https://example.com/", true, false)}, "https://example.com/"},
    };
    for (const auto& c : cases) {
        NavigationEffects effects;
        const std::optional<allowedWebsite> found = WebsiteRules::getAllowedWebsiteForExternalURL(QUrl(QString::fromLatin1(c.external)), c.websites, &effects);
        EXPECT_EQ(found.has_value(), c.found != nullptr) << c.external;
        if (found && c.found) {
            EXPECT_EQ(found->url, QString::fromLatin1(c.found)) << c.external;
        }
        if (!found) {
            ASSERT_FALSE(effects.isEmpty());
            EXPECT_EQ(effects.last().kind, NavigationEffect::Kind::Alert) << c.external;
            EXPECT_TRUE(effects.last().text.startsWith(QStringLiteral("External URL not Allowed "))) << c.external;
        }
    }
    NavigationEffects effects;
    EXPECT_FALSE(WebsiteRules::getAllowedWebsiteForExternalURL(QUrl(QStringLiteral("file:///x.pdf")), {}, &effects));
    EXPECT_EQ(effects.first().describe(), QStringLiteral("log: App General: External URL is file path URL."));
}
