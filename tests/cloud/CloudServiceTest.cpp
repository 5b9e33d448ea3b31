#include "cloud/CloudProtocol.h"
#include "cloud/DocumentStore.h"
#include "cloud/PostgresDocumentStore.h"
#include "cloud/RateLimiter.h"
#include "tests/cloud/CloudStores.h"
#include "transfer/KVCloudRequest.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace korvel::cloud {
namespace {

TEST(CloudRequestBody, IsTheExactTextOfBothResources)
{
    const QByteArray put = KVCloudRequest::requestBody(QStringLiteral("a<b&c"), KVCloudRequest::cloudTextForm("<plist/>"),
                                                       QStringLiteral("Debian 12"), QStringLiteral("Panel \"10\""));
    EXPECT_EQ(put.toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Request><CloudID>a&lt;b&amp;c</CloudID>"
              "<SettingsXML><![CDATA[ <plist/> ]]></SettingsXML><OS>Debian 12</OS><Model>Panel &quot;10&quot;</Model>"
              "<ActivationCode></ActivationCode><IMEI></IMEI><IMSI></IMSI><WIFI_MAC></WIFI_MAC><BT_MAC></BT_MAC>"
              "<GUID></GUID><Product>6</Product></Request>");
    const QByteArray get = KVCloudRequest::requestBody(QString(), std::nullopt, QStringLiteral("OS 1"), QStringLiteral("M"));
    EXPECT_EQ(get.toStdString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Request><CloudID></CloudID><OS>OS 1</OS><Model>M</Model>"
              "<ActivationCode></ActivationCode><IMEI></IMEI><IMSI></IMSI><WIFI_MAC></WIFI_MAC><BT_MAC></BT_MAC>"
              "<GUID></GUID><Product>6</Product></Request>");
}

TEST(CloudResponseRules, FailureAndTagScanning)
{
    const struct {
        const char* body;
        bool failed;
        const char* cloudID;
    } cases[] = {
        {"", true, ""},
        {"False", true, ""},
        {"<CloudID>ABCDEFGHIJ</CloudID>False", true, "ABCDEFGHIJ"},
        {"<Response><CloudID>ABCDEFGHIJ</CloudID></Response>", false, "ABCDEFGHIJ"},
        {"<Response>stored</Response>", false, ""},
        {"<CloudID>first</CloudID><CloudID>second</CloudID>", false, "first"},
        {"<CloudID>unclosed", false, ""},
        {"false", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(KVCloudRequest::answerFailed(c.body), c.failed);
        EXPECT_EQ(KVCloudRequest::getTagValue(c.body, "CloudID").toStdString(), c.cloudID);
    }
}

TEST(CloudProtocol, ReadsTheRequestADeviceSends)
{
    const QByteArray body = KVCloudRequest::requestBody(QStringLiteral("x&y<z>"), KVCloudRequest::cloudTextForm("<plist/>"),
                                                        QStringLiteral("Debian 12"), QStringLiteral("Panel's"));
    const std::optional<CloudProtocol::Request> request = CloudProtocol::parseRequest(body.toStdString());
    ASSERT_TRUE(request);
    EXPECT_EQ(request->cloudID, "x&y<z>");
    EXPECT_EQ(request->settingsXML, "<![CDATA[ <plist/> ]]>");
    EXPECT_EQ(request->os, "Debian 12");
    EXPECT_EQ(request->model, "Panel's");
    EXPECT_FALSE(CloudProtocol::parseRequest("<CloudID>x</CloudID>"));
    EXPECT_FALSE(CloudProtocol::parseRequest("<Request><CloudID>x</CloudID></Request>")->settingsXML);
}

TEST(CloudProtocol, AnswersSurviveTheDevicesScanning)
{
    // A document that names a site "False" is still a success, and its text reads back unchanged
    // once the property-list reader has decoded the reference.
    const std::string answer = CloudProtocol::fetchAnswer("id<1>", "<![CDATA[ <string>False</string>FalseFalse ]]>");
    EXPECT_EQ(answer.find("False"), std::string::npos);
    EXPECT_EQ(KVCloudRequest::getTagValue(QByteArray::fromStdString(answer), "SettingsXML").toStdString(),
              "<![CDATA[ <string>&#70;alse</string>&#70;alse&#70;alse ]]>");
    EXPECT_EQ(KVCloudRequest::getTagValue(QByteArray::fromStdString(answer), "CloudID").toStdString(), "id&lt;1&gt;");
    EXPECT_EQ(CloudProtocol::unescaped("a&#70;b&#x41;&amp;&bogus;&#0;"), "aFbA&&bogus;&#0;");
}

TEST(CloudProtocol, IssuesUnguessableIDs)
{
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        const std::optional<std::string> id = CloudProtocol::newCloudID();
        ASSERT_TRUE(id);
        ASSERT_EQ(id->size(), CloudProtocol::idLength);
        ASSERT_EQ(id->find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"), std::string::npos);
        seen.insert(*id);
    }
    EXPECT_EQ(seen.size(), 2000u);
    // Every character of the alphabet turns up: the draw is not biased towards a part of it.
    std::set<char> characters;
    for (const std::string& id : seen)
        characters.insert(id.begin(), id.end());
    EXPECT_EQ(characters.size(), 62u);
}

TEST(CloudProtocol, LooksUpOnlyPlausibleIDs)
{
    EXPECT_TRUE(CloudProtocol::isPlausibleID("ABCDEFGHIJ"));
    EXPECT_TRUE(CloudProtocol::isPlausibleID(std::string(200, 'a')));
    EXPECT_FALSE(CloudProtocol::isPlausibleID(std::string(201, 'a')));
    EXPECT_FALSE(CloudProtocol::isPlausibleID(""));
    EXPECT_FALSE(CloudProtocol::isPlausibleID("ABC\nDEFGHIJ"));
}

TEST(RateLimiter, AllowsABurstThenRefillsAtTheRate)
{
    RateLimiter limiter(60, 3);  // one a second, three at once
    const struct {
        const char* client;
        std::int64_t atMs;
        bool allowed;
    } steps[] = {
        {"a", 0, true}, {"a", 0, true}, {"a", 0, true}, {"a", 0, false},
        {"b", 0, true},                          // another client has its own bucket
        {"a", 999, false}, {"a", 1000, true},    // one token a second
        {"a", 1000, false}, {"a", 10000, true},  // never more than the burst after a pause
        {"a", 10000, true}, {"a", 10000, true}, {"a", 10000, false},
    };
    for (const auto& s : steps)
        EXPECT_EQ(limiter.allow(s.client, s.atMs), s.allowed) << s.client << " at " << s.atMs;

    RateLimiter off(0, 1);
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(off.allow("a", 0));
}

TEST(RateLimiter, ForgetsClientsWhoseBucketIsFullAgain)
{
    RateLimiter limiter(60, 1);
    for (int i = 0; i < 1024; ++i)
        limiter.allow("client" + std::to_string(i), 0);
    limiter.allow("late", 5000);
    EXPECT_EQ(limiter.trackedClients(), 1u);
}

class DocumentStoreTest : public testing::TestWithParam<test::StoreKind> {
protected:
    void SetUp() override { databases.require(GetParam()); }
    std::unique_ptr<DocumentStore> open(const std::string& database)
    {
        std::string error;
        std::unique_ptr<DocumentStore> store = DocumentStore::openDatabase(database, &error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    test::StoreDatabases databases;
};

// Two stores on one database stand for two service instances behind a load balancer.
TEST_P(DocumentStoreTest, OverwritesOnlyIssuedIDsAcrossInstances)
{
    const std::string database = databases.create(GetParam());
    const std::unique_ptr<DocumentStore> first = open(database);
    const std::unique_ptr<DocumentStore> second = open(database);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->healthy());
    ASSERT_TRUE(first->insert("known-id-0001", {"first", "OS 1", "Model", "2026-01-01T00:00:00Z"}));
    EXPECT_FALSE(second->insert("known-id-0001", {"again", "OS 1", "Model", "2026-01-01T00:00:00Z"}));
    // The bytes a device sent come back as they were, text or not.
    const DocumentStore::Document sent{std::string("second\0\xff", 8), "OS \xe9", "Model 2", "2026-01-02T00:00:00.123Z"};
    EXPECT_EQ(second->update("known-id-0001", sent), DocumentStore::Put::Stored);
    for (const char* unknown : {"' OR 1=1 --", "KNOWN-ID-0001", "known-id-0001\xff", "\xc3("}) {
        SCOPED_TRACE(testing::PrintToString(std::string(unknown)));
        EXPECT_EQ(first->update(unknown, {"x", "", "", ""}), DocumentStore::Put::UnknownID);
        EXPECT_FALSE(first->find(unknown));
    }
    const std::optional<DocumentStore::Document> found = first->find("known-id-0001");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->settingsXML, sent.settingsXML);
    EXPECT_EQ(found->os, sent.os);
    EXPECT_EQ(found->model, sent.model);
    EXPECT_EQ(found->updated, sent.updated);
}

TEST_P(DocumentStoreTest, ExactlyOneInstanceGetsAnIDBothTryAtOnce)
{
    const std::string database = databases.create(GetParam());
    const std::unique_ptr<DocumentStore> stores[] = {open(database), open(database)};
    ASSERT_TRUE(stores[0] && stores[1]);
    constexpr int ids = 100;
    std::atomic<int> won[2] = {0, 0};
    std::vector<std::thread> instances;
    for (int s = 0; s < 2; ++s) {
        instances.emplace_back([&, s] {
            for (int i = 0; i < ids; ++i)
                won[s] += stores[s]->insert("contested-" + std::to_string(i), {std::to_string(s), "", "", ""}) ? 1 : 0;
        });
    }
    for (std::thread& t : instances)
        t.join();
    EXPECT_EQ(won[0] + won[1], ids);
    for (int i = 0; i < ids; ++i)
        ASSERT_TRUE(stores[i % 2]->find("contested-" + std::to_string(i))) << i;
}

KORVEL_FOR_EACH_STORE(DocumentStoreTest);

TEST(PostgresDocumentStore, OutlivesARestartOfItsServer)
{
    test::StoreDatabases databases;
    databases.require(test::StoreKind::PostgreSQL);
    if (testing::Test::IsSkipped() || testing::Test::HasFatalFailure())
        return;
    std::string error;
    const std::unique_ptr<DocumentStore> store = DocumentStore::openDatabase(databases.create(test::StoreKind::PostgreSQL), &error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->insert("before-restart", {"kept", "", "", ""}));
    QString stopped;
    ASSERT_TRUE(test::StoreDatabases::restartPostgres(&stopped)) << stopped.toStdString();
    const std::optional<DocumentStore::Document> found = store->find("before-restart");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->settingsXML, "kept");
    EXPECT_EQ(store->update("before-restart", {"changed", "", "", ""}), DocumentStore::Put::Stored);
}

TEST(DocumentStore, ReachingPostgreSQLAndNamingItWithoutThePassword)
{
    const struct {
        const char* database;
        bool postgres;
        const char* shown;
    } cases[] = {
        {"/var/lib/korvel-cloud/cloud.db", false, "/var/lib/korvel-cloud/cloud.db"},
        {"postgresql:/x", false, "postgresql:/x"},
        {"PostgreSQL://h/db", false, "PostgreSQL://h/db"},
        {"postgres://h/db", true, "postgres://h/db"},
        {"postgresql://cloud:s3cr:et@db.example:5432/korvel", true, "postgresql://cloud:***@db.example:5432/korvel"},
        {"postgresql://cloud@db.example/korvel?password=s3cret&sslmode=require", true,
         "postgresql://cloud@db.example/korvel?password=***&sslmode=require"},
        {"postgresql:///korvel?host=/run/postgresql&password=x", true, "postgresql:///korvel?host=/run/postgresql&password=***"},
        {"postgresql://db.example:5432/korvel?user=a@b", true, "postgresql://db.example:5432/korvel?user=a@b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PostgresDocumentStore::isAddress(c.database), c.postgres) << c.database;
        EXPECT_EQ(DocumentStore::describe(c.database), c.shown);
    }
}

TEST(DocumentStore, AnUnreachableServerIsAnErrorThatSaysWhy)
{
    QTemporaryDir dir;
    std::string error;
    const std::string address = "postgresql://postgres@/korvel?host=" + dir.path().toStdString() + "&port=1";
    EXPECT_FALSE(DocumentStore::openDatabase(address, &error));
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
    EXPECT_FALSE(DocumentStore::openDatabase((dir.path() + QStringLiteral("/missing/cloud.db")).toStdString(), &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace korvel::cloud
