#include "core/Files.h"
#include "dev/TemporaryFolder.h"
#include "server/Server.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

namespace tarnhold {
namespace {

std::string ToPem(const std::function<int(BIO*)>& write) {
    BIO* bio = BIO_new(BIO_s_mem());
    write(bio);
    char* bytes = nullptr;
    const long size = BIO_get_mem_data(bio, &bytes);
    std::string pem(bytes, static_cast<size_t>(size));
    BIO_free(bio);
    return pem;
}

/// A new key, and a certificate for 127.0.0.1 that it signs itself: PEM texts.
std::pair<std::string, std::string> SelfSigned() {
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* certificate = X509_new();
    X509_set_version(certificate, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
    X509_set_pubkey(certificate, key);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    X509_sign(certificate, key, EVP_sha256());
    std::pair pems{
        ToPem([&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key, nullptr, nullptr, 0, nullptr, nullptr); }),
        ToPem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate); })};
    X509_free(certificate);
    EVP_PKEY_free(key);
    return pems;
}

TEST(SecureServer, SpeaksHttpsWithItsCertificateAndRefusesAKeyThatIsNotItsOwn) {
    const TemporaryFolder folder;
    const auto [key, certificate] = SelfSigned();
    WriteFile(folder.Path() / "key.pem", key);
    WriteFile(folder.Path() / "cert.pem", certificate);
    WriteFile(folder.Path() / "other.pem", SelfSigned().first);

    server::Server server({.DatabaseFile = folder.Path() / "server.db",
                           .CertificateFile = folder.Path() / "cert.pem",
                           .KeyFile = folder.Path() / "key.pem"});
    server.Start();
    ASSERT_TRUE(server.Url().starts_with("https://127.0.0.1:"));
    httplib::SSLClient client("127.0.0.1", std::stoi(server.Url().substr(server.Url().rfind(':') + 1)));
    client.set_ca_cert_path((folder.Path() / "cert.pem").c_str());
    client.enable_server_certificate_verification(true);
    const httplib::Result answer =
        client.Post("/Client/LoginWithCustomID", R"({"CustomId": "ada", "CreateAccount": true})", "application/json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    EXPECT_NE(answer->body.find("SessionTicket"), std::string::npos);

    server::Server mismatched({.DatabaseFile = folder.Path() / "other.db",
                               .CertificateFile = folder.Path() / "cert.pem",
                               .KeyFile = folder.Path() / "other.pem"});
    EXPECT_THROW(mismatched.Start(), std::runtime_error);
}

} // namespace
} // namespace tarnhold
