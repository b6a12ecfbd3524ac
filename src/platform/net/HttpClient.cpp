/*
 * Runs HTTP exchanges through one Qt network manager and reports how each ended in a queued
 * callback. A sent request joins a list of transfers and goes out when the limit leaves room; a
 * signal, the timeout or an abort then queues the callback, drops the entry and lets the next
 * request go. The client object lives from the first send to a reset, while the limit and the
 * chooser are kept outside it. Nothing locks, and answers arrive only while the thread's event
 * loop runs.
 */
#include "platform/net/HttpClient.h"

#include "platform/Log.h"
#include "platform/QtText.h"
#include "platform/net/Url.h"

#include <algorithm>

#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUuid>

namespace zavvo::HttpClient {
namespace {

using State = HttpRequest::State;

constexpr qsizetype LongestUrlEncodedValue = 256;
/// A server that is busy for longer is reported as it answered.
constexpr std::chrono::seconds LongestRetryAfter(10);

struct Form {
    std::string contentType;
    std::string body;
};

// The fields a = "x y" and b = "1&2" give "a=x+y&b=1%262". Without fields the body is empty.
Form UrlEncodedForm(const std::vector<HttpRequest::Field>& fields) {
    Form form{"application/x-www-form-urlencoded"};
    for (const auto& field : fields)
        form.body += (form.body.empty() ? "" : "&") + Url::Escape(field.name) + '=' + Url::Escape(field.value);
    return form;
}

Form MultipartForm(const std::vector<HttpRequest::Field>& fields) {
    const std::string boundary = QUuid::createUuid().toString(QUuid::Id128).toStdString();
    Form form{"multipart/form-data; boundary=" + boundary};
    for (const auto& field : fields) {
        // Encoded so that a quote or line break in the name cannot end the quoted string or the
        // header line.
        const std::string name = Url::PercentEncode(field.name);
        form.body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, name);
        if (field.isFile)
            form.body += fmt::format("; filename=\"{}.dat\"\r\nContent-Type: application/octet-stream", name);
        form.body.append("\r\n\r\n").append(field.value).append("\r\n");
    }
    form.body += fmt::format("--{}--\r\n", boundary);
    return form;
}

Form EncodeForm(const std::vector<HttpRequest::Field>& fields) {
    // One field decides for the whole form. The length is taken before escaping, and a value of
    // exactly 256 still goes URL-encoded.
    const bool multipart = std::ranges::any_of(fields, [](const HttpRequest::Field& field) {
        return field.isFile || ToQt(field.value).size() > LongestUrlEncodedValue;
    });
    return multipart ? MultipartForm(fields) : UrlEncodedForm(fields);
}

/// Qt reports an error status as an error too, but then a whole response has arrived.
bool HasResponse(const QNetworkReply& reply, int status) {
    // Qt numbers connection failures up to UnknownNetworkError, and proxy, content and server
    // errors above it. A 404 reported as ContentNotFoundError thus counts as a response, while a
    // 404 whose connection broke midway does not.
    if (reply.error() == QNetworkReply::NoError)
        return status > 0;
    return status >= 400 && reply.error() > QNetworkReply::UnknownNetworkError;
}

/// 0 for no limit.
int mostAtOnce = 0;
/// Which of the waiting requests goes next; the oldest when empty.
std::function<std::size_t(std::size_t)> chooseNext;

template <class Call> void Guarded(const HttpRequest& request, Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        Log::Error("Handling the answer from {} failed: {}", Url::WithoutQuery(request.url), error.what());
    }
}

// As a QObject it is the context of every connection, timer and queued call here, so destroying it
// also cancels callbacks that are still queued.
class Client final : public QObject {
public:
    ~Client() override {
        // The replies belong to the manager, which is destroyed after this body, so they are cut
        // off first and cannot call into a half-destroyed client.
        for (const Transfer& transfer : transfers) {
            if (transfer.reply)
                transfer.reply->disconnect(this);
            transfer.request->state = State::Aborted;
        }
    }

    void Send(const HttpRequestPtr& request) {
        request->state = State::Processing;
        request->error.clear();
        if (!Url::IsWeb(request->url))
            return Deliver(request, State::Error, "Not an http or https address");
        transfers.push_back({request, nullptr, Clock::now() + request->timeout, true});
        SendNext();
    }

    void Abort(const HttpRequest& request) {
        // Matched by address, so it must be the object that was sent, not a copy of it.
        const auto transfer = std::ranges::find(transfers, &request, [](const Transfer& t) { return t.request.get(); });
        if (transfer == transfers.end())
            return;
        if (transfer->reply)
            return End(transfer->reply, State::Aborted, "Aborted");
        // No reply exists while waiting for a turn or between two attempts. The delivery still
        // reads the entry, so the erase comes after it.
        Deliver(transfer->request, State::Aborted, "Aborted");
        transfers.erase(transfer);
        SendNext();
    }

    bool IsBusy() const { return !transfers.empty() || undelivered > 0; }

private:
    using Clock = std::chrono::steady_clock;

    // Either waiting with no reply, under way with a reply, or between two attempts with neither.
    // Signal handlers find an entry by its reply and keep no pointer to it, since entries move
    // when the list changes.
    struct Transfer {
        HttpRequestPtr request;
        /// Null while the request waits to be sent, or to be sent again.
        QNetworkReply* reply;
        /// When its timeout ends, however often it is sent, and however long it waits for its turn.
        Clock::time_point deadline;
        /// Waits for its turn; once sent it keeps its turn until it has ended, if it has to go again too.
        bool waiting;
    };

    /// Sends the requests that wait, as far as the limit allows: oldest first, or in the order that is chosen.
    void SendNext() {
        auto sent = std::ranges::count(transfers, false, &Transfer::waiting);
        while (mostAtOnce <= 0 || sent < mostAtOnce) {
            std::vector<Transfer*> waiting;
            for (Transfer& transfer : transfers)
                if (transfer.waiting)
                    waiting.push_back(&transfer);
            if (waiting.empty())
                return;
            // Index 0 is the oldest, as entries are appended and keep their order. The remainder
            // keeps a chosen index in range: 5 with 3 waiting picks index 2.
            Transfer& next = *waiting[chooseNext ? chooseNext(waiting.size()) % waiting.size() : 0];
            next.waiting = false;
            Transmit(next);
            ++sent;
        }
    }

    void Transmit(Transfer& transfer) {
        const HttpRequestPtr& request = transfer.request;
        QNetworkReply* reply = Start(*request);
        transfer.reply = reply;
        // A child of the reply, so it is deleted with it. Should it fire after the reply has
        // ended, End finds no entry and does nothing.
        auto* timer = new QTimer(reply);
        timer->callOnTimeout(this, [=, this] { End(reply, State::TimedOut, "No answer in time"); });
        // Only what is left of the timeout: 60 seconds less 45 spent waiting gives 15. Rounding up
        // keeps the timer from firing early, and a deadline already past gives 0.
        timer->start(std::max(std::chrono::ceil<std::chrono::milliseconds>(transfer.deadline - Clock::now()),
                              std::chrono::milliseconds(0)));
        connect(reply, &QNetworkReply::finished, this, [=, this] { Finish(reply); });
        connect(reply, &QNetworkReply::readyRead, this, [this, reply, limit = request->maxResponseBytes] {
            if (reply->bytesAvailable() > limit)
                End(reply, State::Error, "The answer is too long");
        });
        connect(reply, &QNetworkReply::uploadProgress, this, [request](qint64 sent, qint64 total) {
            if (request->onUploadProgress && total > 0)
                Guarded(*request, [&] { request->onUploadProgress(sent, total); });
        });
    }

    /// Sends the request again once a busy server's Retry-After has passed, if its timeout allows. A server answers
    /// 503 before it acts on a request.
    bool WaitToResend(QNetworkReply* reply) {
        bool isNumber = false;
        // A date in Retry-After fails the conversion and counts as no number. With 5 seconds asked
        // and 4 left, or with 11 asked, the result is false and the 503 is delivered as the
        // response.
        const std::chrono::seconds wait(reply->rawHeader("Retry-After").trimmed().toInt(&isNumber));
        const auto transfer = std::ranges::find(transfers, reply, &Transfer::reply);
        if (!isNumber || wait < std::chrono::seconds(0) || wait > LongestRetryAfter || transfer == transfers.end() ||
            Clock::now() + wait >= transfer->deadline)
            return false;
        // Detached first, so the old reply's signals no longer reach the entry. The pause needs no
        // timeout of its own, as it was checked to end before the deadline.
        transfer->reply = nullptr;
        reply->disconnect(this);
        reply->deleteLater();
        QTimer::singleShot(wait, this, [this, request = transfer->request] {
            const auto waiting = std::ranges::find_if(
                transfers, [&](const Transfer& t) { return t.request == request && t.reply == nullptr && !t.waiting; });
            if (waiting != transfers.end())
                Transmit(*waiting);
        });
        return true;
    }

    QNetworkReply* Start(const HttpRequest& request) {
        QNetworkRequest outgoing(QUrl(ToQt(request.url)));
        outgoing.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        outgoing.setHeader(QNetworkRequest::UserAgentHeader, "Zavvo");
        if (request.disableCache)
            outgoing.setRawHeader("Cache-Control", "no-cache");
        // These replace a header of the same name set above; for a POST the form's content type,
        // set later, wins over one given here.
        for (const auto& [name, value] : request.headers)
            outgoing.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
        if (request.method == HttpMethod::Get)
            return manager.get(outgoing);
        if (request.method == HttpMethod::Delete)
            return manager.deleteResource(outgoing);
        const Form form = EncodeForm(request.fields);
        outgoing.setHeader(QNetworkRequest::ContentTypeHeader, ToQt(form.contentType));
        return manager.post(outgoing, QByteArray::fromStdString(form.body));
    }

    void Finish(QNetworkReply* reply) {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 503 && WaitToResend(reply))
            return;
        if (HasResponse(*reply, status)) {
            End(reply, State::Finished, "",
                {status, reply->rawHeader("Content-Type").toStdString(), reply->readAll().toStdString(),
                 reply->rawHeader("Zavvo-Api").trimmed().toInt()});
        } else {
            // Qt's own message may quote the address.
            const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply->error());
            End(reply, State::Error, name ? name : "UnknownNetworkError");
        }
    }

    void End(QNetworkReply* reply, State state, std::string error, HttpResponse response = {}) {
        // The first ending wins: a timeout, an excess length, an abort and a finish can all lead
        // here, and a later one finds no entry.
        const auto transfer = std::ranges::find(transfers, reply, &Transfer::reply);
        if (transfer == transfers.end())
            return;
        Deliver(transfer->request, state, std::move(error), std::move(response));
        transfers.erase(transfer);
        reply->disconnect(this);
        // Deleting a reply that still runs closes its connection; aborting it from its own signal is not safe.
        reply->deleteLater();
        SendNext();
    }

    void Deliver(const HttpRequestPtr& request, State state, std::string error, HttpResponse response = {}) {
        // Counts endings whose callback has not started, because their transfers are already
        // leaving the list.
        ++undelivered;
        auto complete = [this, request, state, error = std::move(error), response = std::move(response)] {
            --undelivered;
            // Set before the callback, which may send the same request again and so put it back to
            // Processing.
            request->state = state;
            request->error = error;
            // A copy, because the callback may replace itself.
            if (const HttpRequest::Callback callback = request->callback)
                Guarded(*request, [&] { callback(*request, state == State::Finished ? &response : nullptr); });
        };
        QMetaObject::invokeMethod(this, std::move(complete), Qt::QueuedConnection);
    }

    QNetworkAccessManager manager;
    std::vector<Transfer> transfers;
    int undelivered = 0;
};

std::unique_ptr<Client> client;

} // namespace

void Send(const HttpRequestPtr& request) {
    if (!client)
        client = std::make_unique<Client>();
    client->Send(request);
}

HttpRequestPtr Get(std::string url, HttpRequest::Callback callback) {
    auto request = std::make_shared<HttpRequest>(HttpRequest{std::move(url), std::move(callback)});
    Send(request);
    return request;
}

void Abort(const HttpRequest& request) {
    if (client)
        client->Abort(request);
}

// A higher limit starts nothing by itself; waiting requests go at the next send or ending.
void LimitRequestsAtOnce(int count, std::function<std::size_t(std::size_t waiting)> choose) {
    mostAtOnce = count;
    chooseNext = std::move(choose);
}

bool IsBusy() {
    return client && client->IsBusy();
}

void Reset() {
    client.reset();
}

} // namespace zavvo::HttpClient
