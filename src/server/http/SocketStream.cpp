/*
 * Carries one client connection for cpp-httplib, bounding each wait in time and ending it on the
 * stop signal. Reads come from a buffer that Fill replaces whole, and use up an allowance that
 * AwaitRequest sets anew before each request. The stream owns the client socket but only watches
 * the stop signal.
 */
#include "server/http/SocketStream.h"

#include <algorithm>
#include <cstring>

#include <netinet/tcp.h>
#include <poll.h>

namespace zavvo::server {
namespace {

void ReadAddress(decltype(getpeername) lookUp, int socket, std::string& ip, int& port) {
    sockaddr_storage storage{};
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t length = sizeof storage;
    char host[NI_MAXHOST];
    char service[NI_MAXSERV];
    // Numeric lookup asks no name server and gives a port that stoi can parse. On failure `ip` and
    // `port` stay as they were.
    if (lookUp(socket, address, &length) == 0 && getnameinfo(address, length, host, sizeof host, service,
                                                             sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
        ip = host;
        port = std::stoi(service);
    }
}

} // namespace

SocketStream::SocketStream(int client, int stopSignal) : client(client), stopSignal(stopSignal) {
    // Head and body are written apart, and the second would wait for the acknowledgement of the first.
    const int on = 1;
    setsockopt(client, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

SocketStream::~SocketStream() {
    close(client);
}

bool SocketStream::AwaitRequest(size_t limit) {
    allowance = limit;
    // While idle, only Patience limits the wait; the head's own deadline starts once bytes are
    // here. Bytes left over from the previous read count as arrived, and Fill would overwrite
    // them.
    headDeadline = Clock::time_point::max();
    const bool arrived = begin < end || Fill();
    headDeadline = Clock::now() + HeadPatience;
    return arrived;
}

bool SocketStream::Stopping() const {
    pollfd watched{stopSignal, POLLIN, 0};
    // The signal is not consumed, so the other connections see it too.
    return poll(&watched, 1, 0) == 1;
}

void SocketStream::Drain() {
    // Closing a socket with unread input can reset the connection and lose an answer still on its
    // way, so sending ends first and the input is read and dropped.
    shutdown(client, SHUT_WR);
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (Fill() && std::chrono::steady_clock::now() < deadline) {
    }
}

ssize_t SocketStream::read(char* data, size_t size) {
    if (allowance == 0 || (begin == end && !Fill()))
        return -1;
    // With 100 bytes buffered and an allowance of 30, a read of 4096 gets 30, and the next one
    // fails.
    const size_t count = std::min({size, end - begin, allowance});
    std::memcpy(data, buffer.data() + begin, count);
    begin += count;
    allowance -= count;
    return static_cast<ssize_t>(count);
}

ssize_t SocketStream::write(const char* data, size_t size) {
    for (size_t written = 0; written < size;) {
        // Tried before any wait, so what fits the socket's buffer goes out even after the stop
        // signal.
        const ssize_t count = send(client, data + written, size - written, MSG_NOSIGNAL);
        if (count >= 0)
            written += count;
        else if (errno != EAGAIN || !Wait(POLLOUT, ReaderPatience))
            return -1;
    }
    return static_cast<ssize_t>(size);
}

void SocketStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    ReadAddress(getpeername, client, ip, port);
}

void SocketStream::get_local_ip_and_port(std::string& ip, int& port) const {
    ReadAddress(getsockname, client, ip, port);
}

bool SocketStream::Wait(short event, Clock::duration patience) const {
    pollfd watched[] = {{client, event, 0}, {stopSignal, POLLIN, 0}};
    int ready = 0;
    do {
        // The shorter limit counts: a patience of 10 s with 3 s left to the deadline gives 3 s,
        // and a missed deadline gives zero.
        const auto left = std::min<Clock::duration>(patience, headDeadline - std::min(Clock::now(), headDeadline));
        if (left <= Clock::duration::zero())
            return false;
        ready = poll(watched, 2, std::chrono::ceil<std::chrono::milliseconds>(left).count());
    } while (ready < 0 && errno == EINTR);
    return ready > 0 && watched[1].revents == 0;
}

bool SocketStream::Fill() {
    // End of input, error, timeout and stop all leave the buffer empty.
    const ssize_t count = Wait(POLLIN, Patience) ? recv(client, buffer.data(), buffer.size(), 0) : 0;
    begin = 0;
    end = std::max<ssize_t>(count, 0);
    return end > 0;
}

} // namespace zavvo::server
