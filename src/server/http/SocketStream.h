#pragma once

#include <array>
#include <chrono>

#include <httplib.h>

namespace zavvo::server {

/// One client's connection. Every wait on it ends as soon as the server stops.
class SocketStream final : public httplib::Stream {
public:
    /// How long a client may stay silent, between requests or inside one.
    static constexpr std::chrono::seconds Patience{30};
    /// How long the head of a request may take from its first byte, however often the client sends a little of it.
    static constexpr std::chrono::seconds HeadPatience{10};
    /// How long a client may take nothing of an answer that waits for it. An answer holds memory until it is taken.
    static constexpr std::chrono::seconds ReaderPatience = HeadPatience;

    /// Takes over the non-blocking socket `client`. `stopSignal` is a descriptor that becomes readable at the stop.
    SocketStream(int client, int stopSignal);
    ~SocketStream() override;
    SocketStream(const SocketStream&) = delete;
    SocketStream& operator=(const SocketStream&) = delete;

    /// Waits for the next request, of which at most `limit` bytes will be read, and starts the time of its head.
    bool AwaitRequest(size_t limit);
    /// Ends the time of the head, once it is read.
    void HeadRead() { headDeadline = Clock::time_point::max(); }
    /// Whether the server is stopping.
    bool Stopping() const;
    /// Discards what the client is still sending. Closing on unread data would reset the connection and lose the reply.
    void Drain();

    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* data, size_t size) override;
    ssize_t write(const char* data, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return client; }

    /// Bytes that the current request may still take.
    size_t allowance = 0;

private:
    using Clock = std::chrono::steady_clock;

    bool Wait(short event, Clock::duration patience) const;
    bool Fill();

    const int client;
    const int stopSignal;
    std::array<char, 32 * 1024> buffer;
    size_t begin = 0;
    size_t end = 0;
    Clock::time_point headDeadline = Clock::time_point::max();
};

} // namespace zavvo::server
