/*
 * Builds the help and account pages and the landing page of a shared game as whole HTML documents.
 * Fixed pages live in one table, which All exposes and Show renders; SharedGame reads its text
 * from the database instead. Both end in Document, which wraps a body in the common head, style
 * and footer. Document escapes the title but not the body, so whoever builds a body has to escape
 * the values in it first.
 */
#include "server/api/Pages.h"

#include "server/store/Connection.h"

#include <fmt/format.h>

namespace zavvo::server::Pages {
namespace {

// Serves both "/" and "/settings", so an edit shows on both.
constexpr const char* AccountHtml = R"(
<p>Zavvo is where you build, play and share your own games. This server keeps your account and everything you save.</p>
<h2>Your account</h2>
<p>Open the options menu in Zavvo to sign in, sign out or delete your account.</p>
<p>Deleting your account also deletes your games, uploads, likes and scores. It cannot be undone.</p>
<p><a href="/forgot-password">I forgot my password</a></p>)";

// Shared by two paths under different titles. The text reaches fmt::format as an argument and not
// as a format string, so braces in it would need no doubling.
constexpr const char* LearnHtml = R"(
<h2>Make your first game</h2>
<ol>
<li>Start a new project and open the library.</li>
<li>Drag a hero and some ground into the scene.</li>
<li>Pull the corner handle of something in your scene to make it bigger or smaller. To stretch it, only wider or only
taller, hold the left Ctrl key while you pull.</li>
<li>Drag a behaviour, such as jumping, onto your hero. Select the hero to change how it works.</li>
<li>Write a rule: <b>when</b> the hero touches a coin, <b>do</b> add to the score.</li>
<li>Press Play to try it. Stop puts everything back where it was.</li>
<li>Give your game a name and save it. Publish it to get a link for your friends.</li>
</ol>
<h2>Learn from other games</h2>
<p>Open a game in Featured and press Remix. You get your own copy to take apart, and the first one stays as it is.</p>
<p>Want real lights and buttons? <a href="/arduino">Connect an Arduino</a>.</p>)";

// The array has static storage, so the span from All stays valid for the whole run. Links in these
// bodies and in the footer of Document name paths of this table, so a renamed path has to change
// there too. Some sentences repeat numbers from other code: the 10 MB for sounds is the limit in
// Storage.cpp, and the five and a half minutes cover the longest wait in SignInThrottle.cpp, 5 <<
// 6 = 320 seconds.
constexpr Page Fixed[] = {
    {"/", "Welcome to Zavvo", AccountHtml},
    {"/settings", "Account settings", AccountHtml},
    {"/learn", "Learn Zavvo", LearnHtml},
    {"/integration", "Zavvo help", LearnHtml},
    {"/hc/en-us", "Questions and answers", R"(
<h2>Why does nothing move?</h2>
<p>Things only move after you press Play, and only if a behaviour or a rule tells them to.</p>
<h2>Why does my rule do nothing?</h2>
<p>Check that the rule is switched on, and that the objects it talks about are still in the scene.</p>
<h2>Can I use my own pictures and sounds?</h2>
<p>Yes. Sign in, open the library and upload a picture, a GIF, or a WAV or Ogg sound smaller than 10 MB.</p>
<h2>Can I keep working without a connection?</h2>
<p>Yes. Your game is saved on your computer and sent here when the connection is back.</p>
<h2>I made a mistake!</h2>
<p>Press Undo. You can press it many times.</p>)"},
    {"/hc/en-us/community/posts", "Making games together", R"(
<h2>Share</h2>
<p>Publish your game to copy its link. Anyone who uses this same server can open the link and play.</p>
<h2>Like and remix</h2>
<p>Like a game to keep it in My Likes. Remix it to build your own version.</p>
<h2>Be kind</h2>
<p>If a game is mean or makes you feel unsafe, flag it and tell a grown-up you trust.</p>)"},
    {"/arduino", "Using an Arduino", R"(
<ol>
<li>Plug the board in with a USB cable, or pair its Bluetooth module with your computer.</li>
<li>Drag <b>Arduino UNO</b> from the library into your scene.</li>
<li>Connect, and choose your board from the list. If Zavvo offers to put its program on the board, say yes.</li>
<li>Choose what each pin does, then use the pins in your rules: <b>when</b> a button is pressed, <b>do</b> jump.</li>
</ol>
<h2>It will not connect</h2>
<p>Check that the board has power and that no other program is using it. On Linux, a grown-up may need to add you to
the <b>dialout</b> group.</p>
<h2>Stay safe</h2>
<p>Unplug the board before you change any wires, and always give an LED a resistor.</p>)"},
    {"/forgot-password", "Forgot your password?", R"(
<p>Check your user name first, and that Caps Lock is off. After five wrong tries you have to wait a little before the
next one; five and a half minutes is always enough.</p>
<p>This server sends no e-mail, so it cannot send you a new password. If you are still signed in somewhere, stay signed
in there and share your games. Then make a new account, open the links and remix them to get your games back.</p>)"},
    {"/terms", "Terms of use", R"(
<ul>
<li>Be kind. Do not make or share anything that hurts or frightens other people.</li>
<li>Only upload pictures and sounds that you made or are allowed to use.</li>
<li>What you make stays yours. Other people on this server may play it and remix it.</li>
<li>Keep your password secret, and keep full names, addresses and phone numbers out of your games.</li>
<li>Whoever runs this server, such as your teacher or your family, may have more rules.</li>
</ul>)"},
    {"/privacy", "Privacy", R"(
<h2>What this server keeps</h2>
<p>Your user name, your e-mail address, a scrambled form of your password, and the games, uploads, likes, flags and
scores that you send. All of it stays on the computer that runs this server. There are no adverts and no tracking.</p>
<h2>What others can see</h2>
<p>Anyone who can reach this server can see your user name, saved games, uploads, likes and scores. It shows nobody
your e-mail address or your password.</p>
<h2>Signing in with another service</h2>
<p>If you sign in with Google, Facebook or Apple, this server asks that service who you are.</p>
<h2>Leaving</h2>
<p>Delete your account in the options menu of Zavvo, and all of this is deleted with it. Remixes that other people made
stay theirs, with the pictures and sounds of yours that they use.</p>)"},
};

// Replaces the five characters that have a meaning in HTML with numeric references, so that the
// result fits both in text and inside a quoted attribute. An ampersand, code 38, becomes an
// ampersand, a hash, 38 and a semicolon.
std::string Escape(std::string_view text) {
    std::string html;
    for (const char c : text) {
        // UTF-8 can be taken byte by byte here: every byte of a longer character has its top bit
        // set, so none of them equals one of these ASCII characters.
        if (std::string_view("<>&\"'").find(c) != std::string_view::npos)
            html += fmt::format("&#{};", static_cast<int>(c));
        else
            html += c;
    }
    return html;
}

// The page is itself the format string, which is why the braces of the CSS are doubled. The title
// is used twice, in the head and as the heading, and is escaped once for both.
Reply Document(std::string_view title, std::string_view html, int status = 200) {
    return {fmt::format(R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0}</title>
<style>
body {{ font-family: Manrope, sans-serif; color: #23264A; max-width: 40em; margin: 2em auto; padding: 0 1em; }}
h1, a {{ color: #5B4BE8; }}
li {{ margin-bottom: 6px; }}
</style></head>
<body><h1>{0}</h1>{1}
<hr><p><a href="/learn">Learn</a> · <a href="/hc/en-us">Questions</a> · <a href="/settings">Account</a> ·
<a href="/terms">Terms</a> · <a href="/privacy">Privacy</a></p></body></html>
)",
                        Escape(title), html),
            status, "text/html; charset=utf-8"};
}

} // namespace

std::span<const Page> All() {
    return Fixed;
}

Reply Show(const Page& page) {
    return Document(page.title, page.html);
}

Reply SharedGame(Connection& db, const Request& request) {
    const std::string project = "/zavvos/" + request.Optional("id").value_or("");
    // An archived project is left out, so its link gets the same 404 page as one that never
    // existed.
    auto game = db.Query("SELECT name, handle, p.description, image_url FROM projects p JOIN users u ON u.url = p.user "
                         "WHERE p.url = ? AND NOT archived",
                         project);
    if (!game.executeStep())
        return Document("We cannot find that game", "<p>It may have been deleted, or the link is cut short.</p>", 404);

    const std::string cover = game.getColumn("image_url");
    // A cover is shown if it begins with a slash, as the paths that Storage::Adopt shortens do. A
    // full web address or an empty cover leaves the page without a picture.
    const std::string picture =
        cover.starts_with('/') ? fmt::format(R"(<p><img src="{}" width="320" alt=""></p>)", Escape(cover)) : "";
    // The name goes in as it is because Document escapes titles; a second pass would show the
    // references themselves to the reader. The other values are escaped here, also the project,
    // which carries the id from the request into a quoted href.
    return Document(
        game.getColumn("name").getString(),
        fmt::format(R"(<p>by {}</p>{}<p>{}</p><h2><a href="zavvo://play?project={}">Play in Zavvo</a></h2>)",
                    Escape(game.getColumn("handle").getString()), picture,
                    Escape(game.getColumn("description").getString()), Escape(project)));
}

} // namespace zavvo::server::Pages
