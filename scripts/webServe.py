#!/usr/bin/env python3
"""A small static server for build/web/ on the loopback interface.

Serves files with the types a browser needs (application/wasm for the
module, so it compiles while it downloads), gzip-compressed when the browser
accepts it as any web host would, and never cached by the browser's HTTP
cache: the service worker keeps what is needed offline.

    webServe.py FOLDER [--port N]    (N = 0: any free port)
Prints "serving http://127.0.0.1:N/" once it listens.
"""
import argparse
import email.utils
import functools
import gzip
import http.server
import os
import sys

TYPES = {
    ".wasm": "application/wasm",
    ".js": "text/javascript",
    ".json": "application/json",
    ".webmanifest": "application/manifest+json",
    ".data": "application/octet-stream",
    ".html": "text/html; charset=utf-8",
    ".png": "image/png",
    ".mp3": "audio/mpeg",
    ".ttf": "font/ttf",
}
# Already compressed: gzip would only cost time.
STORED = {".png", ".mp3"}


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, **TYPES}

    def end_headers(self):
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def do_GET(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        ext = os.path.splitext(path)[1]
        if not os.path.isfile(path) or ext in STORED or "gzip" not in self.headers.get("Accept-Encoding", ""):
            return super().do_GET()
        # Revalidation answers 304, as SimpleHTTPRequestHandler does for the
        # files it sends itself.
        modified = int(os.path.getmtime(path))
        asked = self.headers.get("If-Modified-Since")
        try:
            if asked and email.utils.parsedate_to_datetime(asked).timestamp() >= modified:
                self.send_response(304)
                self.end_headers()
                return None
        except (TypeError, ValueError, IndexError, OverflowError):
            pass
        with open(path, "rb") as f:
            body = gzip.compress(f.read(), compresslevel=6)
        self.send_response(200)
        self.send_header("Last-Modified", self.date_time_string(modified))
        self.send_header("Content-Type", self.extensions_map.get(ext, "application/octet-stream"))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def log_message(self, format, *args):
        pass


class Server(http.server.ThreadingHTTPServer):
    # A page closed in the middle of a download is no error of the server's.
    def handle_error(self, request, client_address):
        if not isinstance(sys.exc_info()[1], (BrokenPipeError, ConnectionResetError)):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("folder")
    parser.add_argument("--port", type=int, default=8080)
    options = parser.parse_args()
    handler = functools.partial(Handler, directory=options.folder)
    server = Server(("127.0.0.1", options.port), handler)
    print("serving http://127.0.0.1:%d/" % server.server_address[1], flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    sys.exit(main())
