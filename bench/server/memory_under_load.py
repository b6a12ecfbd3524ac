#!/usr/bin/env python3
"""The resident memory of zavvo-server while a class saves large games at once.

    bench/server/memory_under_load.py build/bin/zavvo-server [--saves 24] [--late 25] [--apart 0] [--size 31000000]

Starts the server on a fresh data folder, signs a user up, then sends that many saves of a document of that size, at
once or some time apart, each on its own connection, and reads each answer only that many seconds after its save was
sent; or, with --sign-ins N, signs that user in N times at once. Prints the peak and the final resident memory of the
server, and how the requests were answered.
"""

import argparse
import hashlib
import json
import os
import re
import socket
import subprocess
import tempfile
import threading
import time
import urllib.parse


Multipart = "multipart/form-data; boundary=b0undary"


def resident(pid):
    with open(f"/proc/{pid}/status") as status:
        fields = dict(line.split(":", 1) for line in status)
    return int(fields["VmRSS"].split()[0]) // 1024, int(fields["VmHWM"].split()[0]) // 1024


def request(port, method, target, body=b"", content_type="application/x-www-form-urlencoded"):
    head = (f"{method} {target} HTTP/1.1\r\nHost: school\r\nConnection: close\r\n"
            f"Content-Type: {content_type}\r\nContent-Length: {len(body)}\r\n\r\n").encode()
    connection = socket.create_connection(("127.0.0.1", port))
    try:
        connection.sendall(head + body)
    except OSError:
        pass  # The server may answer and close before the whole body is sent.
    return connection


def read_all(connection):
    reply = b""
    while chunk := connection.recv(1 << 20):
        reply += chunk
    connection.close()
    return reply


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("server")
    parser.add_argument("--saves", type=int, default=24)
    parser.add_argument("--late", type=float, default=25)
    parser.add_argument("--size", type=int, default=31_000_000)
    parser.add_argument("--apart", type=float, default=0, help="seconds between the starts of two saves")
    parser.add_argument("--sign-ins", type=int, default=0, help="sign in this many times at once, in place of saving")
    options = parser.parse_args()

    with tempfile.TemporaryDirectory() as data:
        server = subprocess.Popen([options.server, "--data", data, "--listen", "127.0.0.1:0"], stdout=subprocess.PIPE,
                                  text=True)
        port = int(re.search(r":(\d+)/", server.stdout.readline()).group(1))
        try:
            form = urllib.parse.urlencode({"handle": "ada", "email": "ada@school.example", "password": "s3cret&word"})
            answer = read_all(request(port, "POST", "/tools/sign-up", form.encode()))
            token = json.loads(answer.split(b"\r\n\r\n", 1)[1])["access_token"]["token"]
            user = json.loads(read_all(request(port, "GET", f"/meta/test_authentication?_access_token={token}"))
                              .split(b"\r\n\r\n", 1)[1])["user_href"]

            document = '{"a":"' + "x" * (options.size - 8) + '"}'
            signature = hashlib.md5((document + token).encode()).hexdigest()
            # As the application sends a save: multipart, since the document is long.
            fields = {"name": "Big", "user": user, "app_data": document, "_access_token": token,
                      "_zavvo_app_data_signature": signature}
            body = b"".join(f'--b0undary\r\nContent-Disposition: form-data; name="{name}"\r\n\r\n{value}\r\n'.encode()
                            for name, value in fields.items()) + b"--b0undary--\r\n"
            _, before = resident(server.pid)

            peak = [0]
            sending = True

            def watch():
                while sending:
                    peak[0] = max(peak[0], resident(server.pid)[0])
                    time.sleep(0.02)

            watcher = threading.Thread(target=watch)
            watcher.start()
            statuses = {}

            def save():
                connection = request(port, "POST", "/zavvos", body, Multipart)
                time.sleep(options.late)
                try:
                    status = read_all(connection)[9:12].decode() or "none"
                except OSError:
                    status = "reset"
                statuses[status] = statuses.get(status, 0) + 1

            def sign_in():
                form = urllib.parse.urlencode({"handle": "ada", "password": "s3cret&word"}).encode()
                status = read_all(request(port, "POST", "/meta/login", form))[9:12].decode() or "none"
                statuses[status] = statuses.get(status, 0) + 1

            threads = [threading.Thread(target=sign_in) for _ in range(options.sign_ins)] if options.sign_ins else [
                threading.Thread(target=save) for _ in range(options.saves)]
            for thread in threads:
                thread.start()
                time.sleep(options.apart)
            for thread in threads:
                thread.join()
            time.sleep(1)
            sending = False
            watcher.join()
            after, highest = resident(server.pid)
            print(json.dumps({"saves": 0 if options.sign_ins else options.saves, "sign_ins": options.sign_ins, "late_s": options.late, "size": options.size,
                              "resident_before_mb": before, "peak_mb": max(peak[0], highest), "after_mb": after,
                              "apart_s": options.apart, "answers": statuses}))
        finally:
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
