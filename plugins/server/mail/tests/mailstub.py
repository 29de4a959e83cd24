#!/usr/bin/python3
"""Mail servers for the tests: an SMTP server (aiosmtpd) or a stub of the HTTP mail API.

  mailstub.py smtp MODE PORT OUTDIR CERT KEY USER PASSWORD   MODE: plain, tls or starttls
  mailstub.py api PORT OUTDIR CERT KEY APIKEY

Prints "READY" once listening. SMTP: a recipient beginning with "busy" gets 450, with "nobody"
550; every accepted message is written to OUTDIR/<n>.eml and every recipient command is logged
in OUTDIR/rcpt.log. API: every request body is written to OUTDIR/<n>-send.json or -info.json;
recipient "queued@..." is answered "queued" (then "sent" on info), "fail500@..." with HTTP 500,
"slow@..." after 8 s; a wrong key gets an error object.
"""
import json
import os
import ssl
import sys
import threading
import time


def smtp(mode, port, out, cert, key, user, password):
    from aiosmtpd.controller import Controller
    from aiosmtpd.smtp import AuthResult, LoginPassword

    count = [0]

    class Handler:
        async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
            with open(os.path.join(out, "rcpt.log"), "a") as f:
                f.write(address + "\n")
            if address.startswith("busy"):
                return "450 4.2.1 Mailbox busy"
            if address.startswith("nobody"):
                return "550 5.1.1 No such user"
            envelope.rcpt_tos.append(address)
            return "250 OK"

        async def handle_DATA(self, server, session, envelope):
            count[0] += 1
            with open(os.path.join(out, "%d.eml" % count[0]), "wb") as f:
                f.write(envelope.original_content)
            with open(os.path.join(out, "%d.env" % count[0]), "w") as f:
                json.dump({"from": envelope.mail_from, "to": envelope.rcpt_tos,
                           "login": session.login_data.decode() if isinstance(session.login_data, bytes)
                           else session.login_data}, f)
            return "250 Message accepted"

    def authenticator(server, session, envelope, mechanism, auth_data):
        ok = (isinstance(auth_data, LoginPassword) and auth_data.login == user.encode()
              and auth_data.password == password.encode())
        return AuthResult(success=ok, handled=False)

    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    kwargs = dict(hostname="127.0.0.1", port=port, authenticator=authenticator,
                  auth_require_tls=False, decode_data=False, ready_timeout=30)
    if mode == "tls":
        kwargs["ssl_context"] = ctx
        kwargs["server_hostname"] = "127.0.0.1"
    elif mode == "starttls":
        kwargs["tls_context"] = ctx
        kwargs["require_starttls"] = True
    controller = Controller(Handler(), **kwargs)
    controller.start()
    print("READY", flush=True)
    try:
        sys.stdin.read()
    finally:
        controller.stop()


def api(port, out, cert, key, apikey):
    from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

    count = [0]
    lock = threading.Lock()

    class Handler(BaseHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def answer(self, code, obj):
            body = json.dumps(obj).encode()
            self.send_response(code)
            self.send_header("Content-Type", "application/json")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def do_POST(self):
            raw = self.rfile.read(int(self.headers.get("Content-Length", 0)))
            kind = "info" if self.path.endswith("/info.json") else "send"
            with lock:
                count[0] += 1
                n = count[0]
            with open(os.path.join(out, "%d-%s.json" % (n, kind)), "wb") as f:
                f.write(raw)
            req = json.loads(raw)
            if req.get("key") != apikey:
                return self.answer(500, {"status": "error", "code": -1, "message": "Invalid API key"})
            if kind == "info":
                mid = int(req["id"].split("-")[1])
                return self.answer(200, {"state": "sent", "_id": req["id"], "metadata": {"mid": mid}})
            to = req["message"]["to"][0]["email"]
            mid = req["message"]["metadata"]["mid"]
            if to.startswith("fail500"):
                return self.answer(500, {"status": "error", "code": -2, "message": "boom"})
            if to.startswith("slow"):
                time.sleep(8)
                return self.answer(200, [{"status": "sent", "email": to, "_id": "", "reject_reason": None}])
            if to.startswith("queued"):
                return self.answer(200, [{"status": "queued", "email": to, "_id": "id-%d" % mid,
                                          "reject_reason": None}])
            return self.answer(200, [{"status": "sent", "email": to, "_id": "", "reject_reason": None}])

    server = ThreadingHTTPServer(("127.0.0.1", port), Handler)
    ctx = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    ctx.load_cert_chain(cert, key)
    server.socket = ctx.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    print("READY", flush=True)
    sys.stdin.read()
    server.shutdown()


if __name__ == "__main__":
    if sys.argv[1] == "smtp":
        smtp(sys.argv[2], int(sys.argv[3]), *sys.argv[4:9])
    else:
        api(int(sys.argv[2]), *sys.argv[3:7])
