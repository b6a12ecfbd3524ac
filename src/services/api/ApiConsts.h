#pragma once

#include <array>
#include <string>

/// The server's addresses, the client's version and the fixed words of queries.
///
/// Every address and key is a setting, scheme included, and by default lies under one root, as the local server lays
/// them out. The root is the setting "server.root"; single values are "server.prod_NAME" or, with "server.staging" set
/// to 1, "server.dev_NAME", where NAME is the function's name. Those that both sets share are "server.NAME".
namespace zavvo::ApiConsts {

using Version = std::array<int, 4>;

/// Major, minor, patch and build.
constexpr Version ApiVersionInt = {2, 5, 34, 211};

// Sort keys, escaped already.
constexpr const char* SortNewest = "-created_at";
constexpr const char* SortOldest = "%2bcreated_at";
constexpr const char* SortMostviews = "-views";
constexpr const char* SortLeastviews = "%2bviews";
constexpr const char* SortAlph = "-name";
constexpr const char* SortAlphrev = "%2bname";
constexpr const char* SortWeight = "-weight";
constexpr const char* SortWeightrev = "%2bweight";

/// The name by which servers know this client, whatever it runs on.
constexpr const char* Client = "android";
constexpr const char* ProxyClient = "app:android";
constexpr const char* ClientApiVersion = "Not Set";
constexpr const char* EnvCommunity = "app:planet_zavvo";
constexpr const char* EnvWorkshop = "app:my_workshop";
constexpr const char* TabMyProjects = "myprojects";
constexpr const char* TabMyLikes = "mylikes";
constexpr int AgeGate = 13;

/// The setting "server.root". While it is empty the application runs a server of its own.
std::string ConfiguredServer();
/// Takes the place of "server.root" for this run, without being stored. An empty root ends that.
void UseServer(std::string root);
/// As UseServer, for the server that the application runs itself, at whatever port it found free.
void UseOwnServer(std::string root);
/// The root in use, ending in "/".
std::string ServerRoot();
/// The server in use as the device's records name it: its root, but one name for the application's own server,
/// which may listen on another port in each run.
std::string ServerIdentity();

/// Whether the server in use is of the version before: it reads the sign-in token only from the address or the form,
/// and takes a sign-up only with the password in its address. Known once it has taken a token only in the address,
/// until the server changes.
bool IsOlderServer();
void FoundOlderServer();
/// The server has named its revision: it has been updated, if it was older.
void FoundCurrentServer();

bool IsProduction();

// Roots, ending in "/".
std::string CdnUrl();
std::string BaseUrl();
std::string ApiUrl();
/// The storage bucket; an uploaded file is at this root followed by its key.
std::string AwsUrl();
std::string ShareUrl();
std::string SignupUrl();

std::string AwsKey();
/// The web player; a share link adds "?id=" and the project's id.
std::string WebGLUrl();

// Shared by both sets.
std::string LearnUrl();
std::string PrivacyUrl();
std::string TermsUrl();
std::string ForgotPass();
std::string SettingsUrl();
/// Where to get a newer version.
std::string Store();
/// Any page whose answer shows that the device is online.
std::string ProbeUrl();
/// The link-making service has no local counterpart, so its address and key are empty unless set.
std::string DeepLinkUrl();
std::string DeepLinkKey();
/// The account whose assets are the shared library.
std::string ZavvoAdminHref();

/// For other services that the local server stands in for: the setting "server.NAME", or `path` under the root.
std::string Address(const std::string& name, const std::string& path);

/// "002.005.034", which compares correctly as text.
std::string ApiVersion();
/// The oldest and the newest client whose projects this one lists, in the form of `ApiVersion`.
std::string ApiLowestVersion();
std::string ApiGreatestVersion();
/// "2.5.34"
std::string ApiVersionString();
/// "211"
std::string ApiBuildVersion();
/// "2.5.34 (211)"
std::string NubiMakerVersionString();
/// Ignores the build numbers.
bool IsApiVersionsEqual(const Version& a, const Version& b);

/// The value of "_user_agent", escaped already.
std::string Agent();

} // namespace zavvo::ApiConsts
