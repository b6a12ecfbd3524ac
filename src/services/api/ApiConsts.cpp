/*
 * Works out the addresses, keys and version texts that requests are built from. An address comes
 * from its own setting if there is one, and otherwise from ServerRoot and a default path;
 * ServerRoot in turn prefers the root given for this run, then the stored one, then the local
 * default. Addresses are put together anew in each call, so a change of server counts from the
 * next call on.
 */
#include "services/api/ApiConsts.h"

#include "platform/files/Settings.h"
#include "platform/net/Url.h"

#include <algorithm>

#include <fmt/format.h>

namespace zavvo::ApiConsts {
namespace {

/// Where zavvo-server listens unless told otherwise.
constexpr const char* DefaultRoot = "http://127.0.0.1:8642/";

constexpr int Major = ApiVersionInt[0], Minor = ApiVersionInt[1], Patch = ApiVersionInt[2], Build = ApiVersionInt[3];

// Empty while the stored root or the default applies.
std::string rootOfThisRun;
/// The root of the server found to be of the version before, in this run.
std::string olderServer;
bool ownServerThisRun = false;

std::string Key(const std::string& name) {
    return std::string(Settings::ServerPrefix) + name;
}

// Inside `Key`, "CdnUrl" becomes "server.prod_CdnUrl", or "server.dev_CdnUrl" while staging is
// set.
std::string InSelectedSet(const std::string& name) {
    return (IsProduction() ? "prod_" : "dev_") + name;
}

std::string WithTrailingSlash(const std::string& root) {
    return root.ends_with('/') ? root : root + '/';
}

std::string Root(const std::string& name, const std::string& path = "") {
    return WithTrailingSlash(Address(InSelectedSet(name), path));
}

// Three digits for each part make text order agree with number order up to 999: "002.005.034"
// sorts before "002.010.000", while "2.5.34" would sort after "2.10.0".
std::string Padded(int major, int minor, int patch) {
    return fmt::format("{:03}.{:03}.{:03}", major, minor, patch);
}

} // namespace

std::string ConfiguredServer() {
    return Settings::GetString(Key("root"));
}

void UseServer(std::string root) {
    rootOfThisRun = std::move(root);
    ownServerThisRun = false;
    olderServer.clear();
}

void UseOwnServer(std::string root) {
    UseServer(std::move(root));
    // Set after UseServer, which resets it. An empty root ends the override, and then the flag
    // must stay false.
    ownServerThisRun = !rootOfThisRun.empty();
}

std::string ServerRoot() {
    const std::string root = rootOfThisRun.empty() ? ConfiguredServer() : rootOfThisRun;
    return root.empty() ? DefaultRoot : WithTrailingSlash(root);
}

std::string ServerIdentity() {
    return ownServerThisRun ? "this computer" : ServerRoot();
}

bool IsOlderServer() {
    // The roots are compared too, so the finding stops counting by itself once the stored root
    // names another server.
    return !olderServer.empty() && olderServer == ServerRoot();
}

void FoundOlderServer() {
    olderServer = ServerRoot();
}

void FoundCurrentServer() {
    olderServer.clear();
}

bool IsProduction() {
    return Settings::GetInt(Key("staging")) == 0;
}

std::string Address(const std::string& name, const std::string& path) {
    const std::string configured = Settings::GetString(Key(name));
    // A setting is used whole: `path` belongs to the default alone and is not appended to it.
    return configured.empty() ? ServerRoot() + path : configured;
}

std::string CdnUrl() {
    return Root("CdnUrl");
}

std::string BaseUrl() {
    return Root("BaseUrl");
}

std::string ApiUrl() {
    return Root("ApiUrl");
}

std::string AwsUrl() {
    return Root("AwsUrl", IsProduction() ? "zavvo/" : "zavvo-staging/");
}

std::string ShareUrl() {
    return Root("ShareUrl", "k/");
}

std::string SignupUrl() {
    return Root("SignupUrl");
}

std::string AwsKey() {
    // The local server goes by the signed policy alone.
    return Settings::GetString(Key(InSelectedSet("AwsKey")), "ZAVVOLOCALSTORAGE000");
}

std::string WebGLUrl() {
    // Address and not Root, because CreateDeepLink puts "?id=" straight after this and a slash
    // would come between.
    return Address(InSelectedSet("WebGLUrl"), "web");
}

std::string LearnUrl() {
    return Address("LearnUrl", "learn");
}

std::string PrivacyUrl() {
    return Address("PrivacyUrl", "privacy");
}

std::string TermsUrl() {
    return Address("TermsUrl", "terms");
}

std::string ForgotPass() {
    return Address("ForgotPass", "forgot-password");
}

std::string SettingsUrl() {
    return Address("SettingsUrl", "settings");
}

std::string Store() {
    return Address("Store", "");
}

std::string ProbeUrl() {
    return Address("ProbeUrl", "");
}

std::string DeepLinkUrl() {
    // Read without Address, whose fallback to the server's root would hide that no link service is
    // set.
    return Settings::GetString(Key("DeepLinkUrl"));
}

std::string DeepLinkKey() {
    return Settings::GetString(Key("DeepLinkKey"));
}

std::string ZavvoAdminHref() {
    return Settings::GetString(Key("ZavvoAdminHref"), "/users/zavvolibrary");
}

std::string ApiVersion() {
    return Padded(Major, Minor, Patch);
}

std::string ApiLowestVersion() {
    return Padded(Major, 0, 0);
}

std::string ApiGreatestVersion() {
    return Padded(Major, Minor, 999);
}

std::string ApiVersionString() {
    return fmt::format("{}.{}.{}", Major, Minor, Patch);
}

std::string ApiBuildVersion() {
    return std::to_string(Build);
}

std::string NubiMakerVersionString() {
    return fmt::format("{} ({})", ApiVersionString(), Build);
}

bool IsApiVersionsEqual(const Version& a, const Version& b) {
    // `end() - 1` leaves out the build: {2, 5, 34, 211} equals {2, 5, 34, 7}.
    return std::equal(a.begin(), a.end() - 1, b.begin());
}

std::string Agent() {
    return Url::Escape(fmt::format("Zavvo/{} (API-Client/{})", ApiVersion(), ClientApiVersion));
}

} // namespace zavvo::ApiConsts
