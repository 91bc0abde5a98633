// A stand-in for the scanner engine's writing side, written from the byte
// layout of the data connection alone (it shares no code with the program
// or the simulator), for black-box tests of the app's reading side.
//
//   enginepeer PORT scans TEXT...   one connection: a refused raw-image
//                                   header (13 bytes for 4 x 3 pixels) and
//                                   its payload, then one scan per TEXT;
//                                   stays open until the app closes it
//   enginepeer PORT quick TEXT      one scan, and the connection closed at once
//   enginepeer PORT brief TEXT      one scan, and the connection closed 200 ms
//                                   later, as a short-lived engine would
//   enginepeer PORT idle N TEXT     N silent connections, then one scan on a
//                                   new connection; all stay open until
//                                   standard input ends

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::string;

const size_t HeaderSize = 2252;

void putWord(Bytes &bytes, size_t offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xff);
}

struct Picture {
    uint32_t width;
    uint32_t height;
    uint32_t length;
};

// state 10: a raw-image header; state 19: a processed-image header whose
// text (ASCII here) goes into the UTF-32LE field at 92.
Bytes header(uint32_t state, const Picture &picture, const std::string &text)
{
    Bytes bytes(HeaderSize, '\0');
    const char signature[] = "Brevane Lintervale";
    std::memcpy(&bytes[0], signature, 18);
    putWord(bytes, 20, state);
    const size_t at = state == 10 ? 64 : 76;
    putWord(bytes, at, picture.width);
    putWord(bytes, at + 4, picture.height);
    putWord(bytes, at + 8, picture.length);
    for (size_t i = 0; i < text.size() && i < 497; ++i)
        putWord(bytes, 92 + 4 * i, uint32_t(uint8_t(text[i])));
    return bytes;
}

Bytes pixels(size_t count, char first)
{
    Bytes bytes(count, '\0');
    for (size_t i = 0; i < count; ++i)
        bytes[i] = char(first + i);
    return bytes;
}

Bytes scan(const std::string &text)
{
    return header(10, {4, 3, 12}, std::string()) + pixels(12, 'a') + header(19, {5, 2, 10}, text) + pixels(10, 'A');
}

int connectTo(int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const Bytes &bytes)
{
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += size_t(n);
    }
    return true;
}

void waitForEnd(int fd)
{
    char buffer[256];
    while (::read(fd, buffer, sizeof buffer) > 0) {
    }
}

int fail(const char *what)
{
    std::perror(what);
    return 1;
}

int sendScans(int port, int count, char **texts)
{
    const int fd = connectTo(port);
    if (fd < 0)
        return fail("connect");
    Bytes bytes = header(10, {4, 3, 13}, std::string()) + pixels(13, 'z');
    for (int i = 0; i < count; ++i)
        bytes += scan(texts[i]);
    if (!sendAll(fd, bytes))
        return fail("send");
    waitForEnd(fd);
    return 0;
}

int sendAndClose(int port, const char *text, useconds_t lingerUs)
{
    const int fd = connectTo(port);
    if (fd < 0)
        return fail("connect");
    const bool sent = sendAll(fd, scan(text));
    ::usleep(lingerUs);
    ::close(fd);
    return sent ? 0 : fail("send");
}

int idleThenScan(int port, int count, const char *text)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < rlim_t(count) + 64) {
        limit.rlim_cur = rlim_t(count) + 64;
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            return fail("setrlimit");
    }
    std::vector<int> idle;
    for (int i = 0; i < count; ++i) {
        const int fd = connectTo(port);
        if (fd < 0)
            return fail("connect");
        idle.push_back(fd);
    }
    const int fd = connectTo(port);
    if (fd < 0 || !sendAll(fd, scan(text)))
        return fail("scan");
    std::printf("sent\n");
    std::fflush(stdout);
    waitForEnd(STDIN_FILENO);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 4)
        return 2;
    const int port = std::atoi(argv[1]);
    const std::string mode = argv[2];
    if (mode == "scans")
        return sendScans(port, argc - 3, argv + 3);
    if (mode == "quick")
        return sendAndClose(port, argv[3], 0);
    if (mode == "brief")
        return sendAndClose(port, argv[3], 200000);
    if (mode == "idle" && argc == 5)
        return idleThenScan(port, std::atoi(argv[3]), argv[4]);
    return 2;
}
