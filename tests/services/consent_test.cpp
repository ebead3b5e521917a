/*
 * Checks how consent is asked for, sent to a server over TLS and stored. A test may point the
 * settings at a local TlsServer with Use, then boots VelkGDPR and puts its questions through Ask,
 * which runs frames until the answer arrives. Without a host the consent is recorded on the device
 * alone. Use has to come before Init, and the outcome is read from the status, the requests the
 * server saw and the files in the test's folder.
 */
#include <fmt/format.h>

#include "platform/online/device.h"
#include "platform/storage/files.h"
#include "platform/storage/preference_store.h"
#include "platform/storage/settings.h"
#include "services/velk_gdpr.h"
#include "support/online_test.h"
#include "support/tls_server.h"

namespace velk {
namespace {

using GDPR::ConsentStatus;
using GDPR::DataProtection;
using GDPR::IdType;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Answer = TlsServer::Answer;

// The record is pasted in as it stands, so a caller can also pass one with fields of the wrong
// type.
std::string Accepting(const std::string& record) {
    return R"({"Status":0,"Message":"ok","ConsentData":)" + record + "}";
}

// Sends the posted record back as the accepted one, so what gets stored is what was sent.
std::optional<Answer> Echo(const TlsServer::Request& request) {
    return Answer{200, Accepting(request.body)};
}

class Consent : public OnlineTest {
protected:
    void Boot() {
        VelkGDPR::Init();
        RunFrames(1);
    }

    /// Sends consents to the server, trusting the certificate of `trusted`.
    void Use(const TlsServer& server, const TlsServer& trusted) {
        // Passing another server as `trusted` makes the certificate check fail, since only that
        // one's certificate goes into the CA file.
        Settings::Current().consentHost = server.host();
        Settings::Current().consentCaFile = folder / "ca.pem";
        Files::Write(folder / "ca.pem", trusted.certificatePem());
    }

    // Takes a plain function pointer, so a lambda passed here must not capture anything. If no
    // answer has come after 3600 frames, value() throws and the test fails instead of hanging.
    ConsentStatus Ask(void (*question)(const GDPR::ConsentResponse&)) {
        std::optional<ConsentStatus> answer;
        question([&](ConsentStatus status) { answer = status; });
        for (int frame = 0; !answer && frame < 60 * 60; ++frame) RunFrames(1);
        return answer.value();
    }

    // Expects that neither file exists, so it can only be used while nothing has been stored
    // before.
    void ExpectFailure() {
        EXPECT_EQ(Ask(VelkGDPR::GetConsent), ConsentStatus::fail);
        EXPECT_FALSE(VelkGDPR::haveConsent());
        EXPECT_FALSE(Files::Exists(folder / "preferences.json") || Files::Exists(folder / "consent.json"));
    }

    // Opens the file anew instead of asking the shared store, so it sees only what was really
    // written.
    std::string StoredOnDisk() { return PreferenceStore(folder / "preferences.json").GetString("GDPR").value_or(""); }
};

TEST_F(Consent, WithoutAHostIsRecordedOnTheDeviceAndHoldsAfterARestart) {
    AfterAnEarlierRun([&] {
        Boot();
        // There is no consent to update yet, so this fails until GetConsent has succeeded.
        EXPECT_EQ(Ask(VelkGDPR::UpdateConsent), ConsentStatus::fail);
        EXPECT_EQ(Ask(VelkGDPR::GetConsent), ConsentStatus::success);
    });
    Boot();
    EXPECT_TRUE(VelkGDPR::haveConsent());
    EXPECT_THAT(Files::Read(folder / "consent.json").value(), HasSubstr(Device::identifier()));
    EXPECT_EQ(Ask(VelkGDPR::GetConsent), ConsentStatus::fail);
    EXPECT_EQ(Ask(VelkGDPR::UpdateConsent), ConsentStatus::fail) << "The identifiers must not have changed";
}

TEST_F(Consent, IsPostedOverTlsAndTheAnswerIsWhatIsStored) {
    const TlsServer server([](auto&) { return Answer{200, Accepting(R"({"App":1,"CustomData":"seen"})")}; });
    Use(server, server);
    // Init without the frame that Boot adds, so the question is put right after it.
    VelkGDPR::Init();
    ASSERT_EQ(Ask(VelkGDPR::GetConsent), ConsentStatus::success);

    const TlsServer::Request request = server.requests().at(0);
    EXPECT_EQ(request.path, "/Zemlorak.GDPRBackend/api/logconsent");
    EXPECT_EQ(request.contentType, "application/json");
    EXPECT_EQ(request.contentLength, std::to_string(request.body.size()));
    EXPECT_EQ(request.body, R"({"App":1,"Platform":2,"Action":1,"DeviceId":")" + Device::identifier() +
                                R"(","AdvertisingId":"","AdvertisingIdTracking":0,"CustomData":"",)"
                                R"("Id1":"","Id1Type":0,"Id2":"","Id2Type":0,"Id3":"","Id3Type":0,)"
                                R"("Id4":"","Id4Type":0,"Id5":"","Id5Type":0})");
    // The request carried an empty CustomData, so "seen" can only come from the server's answer.
    EXPECT_THAT(StoredOnDisk(), HasSubstr(R"("CustomData":"seen")"));
}

TEST_F(Consent, AnUpdateIsSentOnlyAfterAnIdentifierChanged) {
    const TlsServer server(Echo);
    Use(server, server);
    Boot();
    ASSERT_EQ(Ask(VelkGDPR::GetConsent), ConsentStatus::success);
    EXPECT_EQ(Ask(VelkGDPR::UpdateConsent), ConsentStatus::fail);
    // The refused update did not reach the server; the one after the new identifier is request 1,
    // with Action 2 instead of 1.
    EXPECT_EQ(server.requests().size(), 1u);

    DataProtection::AdvertisingIdentifierCallback("another", true, "");
    EXPECT_EQ(Ask(VelkGDPR::UpdateConsent), ConsentStatus::success);
    EXPECT_THAT(server.requests().at(1).body, HasSubstr(R"("Action":2)"));
    EXPECT_THAT(StoredOnDisk(), HasSubstr(R"("AdvertisingId":"another","AdvertisingIdTracking":1)"));
}

TEST_F(Consent, ABadAnswerIsAFailureAndStoresNothing) {
    // Each answer breaks one thing: an error status with a good body, a refusing Status, no
    // ConsentData, a wrong type, no JSON, more than a megabyte, a redirect. The spaces after the
    // long one are valid JSON, so only its size can make it fail.
    const std::vector<Answer> answers = {
        {500, Accepting("{}")},   {200, R"({"Status":1,"ConsentData":{}})"},
        {200, R"({"Status":0})"}, {200, Accepting(R"({"App":"one"})")},
        {200, "<html>"},          {200, Accepting("{}") + std::string(1 << 20, ' ')},
        {307, "", "/elsewhere"},
    };
    // The counter sits behind a shared pointer because the lambda is not mutable and could not
    // advance a captured number. A followed redirect would get a good answer from Echo and so show
    // up as a success.
    const TlsServer server([&, next = std::make_shared<std::size_t>()](auto& request) {
        return request.path == "/elsewhere" ? Echo(request) : answers.at((*next)++);
    });
    Use(server, server);
    Boot();
    for (const Answer& answer : answers) {
        SCOPED_TRACE(fmt::format("{} {:.40}", answer.status, answer.body));
        ExpectFailure();
    }
    // One request for each answer means that nothing was retried and the redirect was not
    // followed.
    EXPECT_EQ(server.requests().size(), answers.size());
    EXPECT_THAT(log.errors, testing::Contains("Backend response could not be parsed: <html>"));
}

TEST_F(Consent, NothingIsSentToAServerWithAnUntrustedCertificate) {
    const TlsServer server(Echo), another(Echo);
    Use(server, another);
    Boot();
    ExpectFailure();
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Consent, NothingIsSentToAServerCertifiedForAnotherName) {
    const TlsServer server(Echo, "elsewhere.example");
    // The certificate itself is trusted here, so the name is the only thing left to fail on.
    Use(server, server);
    Boot();
    ExpectFailure();
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(Consent, AServerThatNeverAnswersIsGivenUpOnWhileTheFramesGoOn) {
    // With no answer from the handler, the failure has to come from a time limit of the client,
    // and before Ask runs out of frames.
    const TlsServer server([](auto&) { return std::nullopt; });
    Use(server, server);
    Boot();
    ExpectFailure();
    EXPECT_EQ(server.requests().size(), 1u);
    // Had the wait blocked the main loop, hardly any frames would have been counted.
    EXPECT_GT(Time::FrameCount(), 10);
}

TEST_F(Consent, AStoredRecordThatDoesNotParseIsNoConsent) {
    Boot();
    PreferenceStore::Shared().SetString("GDPR", "{\"App\":");
    EXPECT_FALSE(VelkGDPR::haveConsent());
    EXPECT_THAT(log.errors, testing::ElementsAre("Stored consent cannot be parsed !"));
}

TEST_F(Consent, CarriesUpToFiveUserIdentifiers) {
    // Returns a callable instead of calling Init at once, because the matcher has to run the
    // throwing call itself.
    const auto init = [](std::size_t kinds) {
        return [kinds] { DataProtection::Init(GDPR::App::Ombrevast, std::vector(kinds, IdType::UserGuid)); };
    };
    EXPECT_THAT(init(6), ThrowsMessage<std::invalid_argument>(HasSubstr("too many values in userDataKeys")));
    init(5)();
    RunFrames(1);

    // An identifier kind was announced in Init, so a question without its value fails, as does the
    // later update with an empty one.
    EXPECT_EQ(Ask([](auto& done) { DataProtection::GetConsent({}, done); }), ConsentStatus::fail);
    EXPECT_EQ(Ask([](auto& done) {
                  DataProtection::GetConsent({{IdType::UserGuid, "ada"}}, done);
              }),
              ConsentStatus::success);
    // All five places were given the same kind, so the single value reaches even the last of them.
    EXPECT_THAT(StoredOnDisk(), HasSubstr(R"("Id5":"ada","Id5Type":2)"));
    EXPECT_EQ(Ask([](auto& done) {
                  DataProtection::UpdateConsent({{IdType::UserGuid, ""}}, done);
              }),
              ConsentStatus::fail);
    EXPECT_EQ(Ask([](auto& done) {
                  DataProtection::UpdateConsent({{IdType::UserGuid, "bea"}}, done);
              }),
              ConsentStatus::success);
}

} // namespace
} // namespace velk
