/*
 * Checks a sign-in token with the provider that issued it and hands back that provider's identity
 * for the person. The constructor loads the providers from the settings file, and Confirm picks
 * the matching function from Confirmers. Google and Facebook are asked about the token itself; for
 * Apple the signature is checked here against published keys. A token that fails a check ends in
 * 401, and a provider that cannot be reached or read in 502.
 */
#include "server/api/SocialProviders.h"

#include "server/Crypto.h"
#include "server/Text.h"
#include "server/http/Reply.h"

#include <algorithm>

#include <fmt/format.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace zavvo::server {
namespace {

using Json = nlohmann::json;
using Identity = SocialProviders::Identity;
using Provider = SocialProviders::Provider;

constexpr std::chrono::seconds Timeout{10};

void Require(bool holds) {
    if (!holds)
        throw Refusal(401, "the provider did not confirm this sign-in");
}

void RequireOurClient(const Provider& provider, const std::string& clientId) {
    Require(std::ranges::find(provider.clientIds, clientId) != provider.clientIds.end());
}

Json Fetch(const std::string& url, const httplib::Params& query = {}) {
    // The search starts behind the two slashes of the scheme, so that the first slash found ends
    // the host. Without one, find gives npos, which min turns into the length: the whole address
    // is then the origin, and the path asked for is "/".
    const size_t pathStart = std::min(url.find('/', url.find("//") + 2), url.size());
    httplib::Client client(url.substr(0, pathStart));
    client.set_connection_timeout(Timeout);
    client.set_read_timeout(Timeout);
    const auto result = client.Get(pathStart < url.size() ? url.substr(pathStart) : "/", query, {});
    // A failed connection or a 5xx says nothing about the token, so it is kept apart from the 401
    // that other failures get.
    if (!result || result->status >= 500)
        throw Refusal(502, "the provider cannot be reached");
    Require(result->status == 200);
    return Json::parse(result->body);
}

Identity ConfirmWithGoogle(const Provider& provider, const std::string& token, int64_t) {
    const Json claims = Fetch(provider.url, {{"id_token", token}});
    RequireOurClient(provider, claims.at("aud"));
    return {claims.at("sub"), claims.value("email", "")};
}

Identity ConfirmWithFacebook(const Provider& provider, const std::string& token, int64_t) {
    // The first answer names the application that the token was issued to, and it has to pass
    // before anything about the person is asked.
    RequireOurClient(provider, Fetch(provider.url + "/app", {{"access_token", token}}).at("id"));
    const Json person = Fetch(provider.url + "/me", {{"access_token", token}, {"fields", "id,email"}});
    return {person.at("id"), person.value("email", "")};
}

std::string Decode(const std::string& base64) {
    const auto bytes = Crypto::FromBase64(base64);
    Require(bytes.has_value());
    return *bytes;
}

/// Apple answers no questions about a token: it publishes the keys that it signs them with.
Identity ConfirmWithApple(const Provider& provider, const std::string& token, int64_t now) {
    const auto pieces = Split(token, '.');
    Require(pieces.size() == 3);
    const Json keys = Fetch(provider.url + "/auth/keys").at("keys");
    // Each published key is tried until one verifies. The signature covers the first two pieces
    // with their dot, still encoded, and the claims are read only after it holds.
    Require(std::ranges::any_of(keys, [&](const Json& key) {
        return Crypto::VerifyRsa(Decode(key.at("n")), Decode(key.at("e")), pieces[0] + "." + pieces[1],
                                 Decode(pieces[2]));
    }));

    const Json claims = Json::parse(Decode(pieces[1]));
    // The issuer has to equal the configured address exactly, without the closing slash that the
    // constructor strips.
    Require(claims.at("iss") == provider.url && claims.at("exp").get<int64_t>() > now);
    RequireOurClient(provider, claims.at("aud"));
    return {claims.at("sub"), claims.value("email", "")};
}

const std::map<std::string, Identity (*)(const Provider&, const std::string&, int64_t)> Confirmers = {
    {"google", ConfirmWithGoogle}, {"facebook", ConfirmWithFacebook}, {"apple", ConfirmWithApple}};

} // namespace

SocialProviders::SocialProviders(const std::filesystem::path& settingsFile) {
    if (!std::filesystem::exists(settingsFile))
        return;
    try {
        const Json settings = Json::parse(ReadWholeFile(settingsFile));
        for (const auto& [name, entry] : settings.items()) {
            // Refusing unknown names here means that Confirmers.at in Confirm finds every name
            // that providers holds.
            if (!Confirmers.contains(name))
                throw std::runtime_error("there is no provider called " + name);
            Provider& provider = providers[name] = {entry.at("url"), entry.at("client_ids")};
            if (provider.url.ends_with('/'))
                provider.url.pop_back();
        }
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("cannot use {}: {}", settingsFile.string(), error.what()));
    }
}

Identity SocialProviders::Confirm(const std::string& name, const std::string& token, int64_t now) const {
    const auto provider = providers.find(name);
    if (provider == providers.end())
        throw Refusal(403, "this server does not offer that way of signing in");
    try {
        Identity identity = Confirmers.at(name)(provider->second, token, now);
        Require(!identity.subject.empty());
        return identity;
    } catch (const Json::exception&) {
        throw Refusal(502, "the provider's answer cannot be read");
    }
}

} // namespace zavvo::server
